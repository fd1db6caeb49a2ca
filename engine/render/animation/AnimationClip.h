#pragma once
// A keyframed clip: curves on objects below the animator (by child path) and events at clip times.
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/animation/AnimationCurve.h"

namespace engine {

enum class AnimatedProperty {
    LocalPosition,
    LocalRotation,  // Euler degrees, interpolated per angle so a key of 360 turns a full circle
    LocalScale,
    Active,
    MaterialColor,  // through the material colour hook of AnimationProperties
    Float,          // a named float setter of AnimationProperties (UI alpha, fill amount, ...)
};

using AnyCurve = std::variant<AnimationCurve<Vec3>, AnimationCurve<bool>, AnimationCurve<Color>, AnimationCurve<float>>;

struct AnimationBinding {
    std::string path;          // child path from the animator's object, "a/b"; empty for the object itself
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::string propertyName;  // material property or float setter name
    AnyCurve curve;
};

// Calls the method registered under functionName (see AnimationEvents) on the animator's object.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = "Clip", bool loop = false);

    const std::string& Name() const { return _name; }
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }
    // The last key or event time unless set explicitly.
    float Length() const;
    void SetLength(float seconds);

    AnimationClip& Position(std::string path, std::vector<Keyframe<Vec3>> keys,
                            CurveInterpolation interpolation = CurveInterpolation::Linear);
    AnimationClip& Rotation(std::string path, std::vector<Keyframe<Vec3>> eulerKeys,
                            CurveInterpolation interpolation = CurveInterpolation::Linear);
    AnimationClip& Scale(std::string path, std::vector<Keyframe<Vec3>> keys,
                         CurveInterpolation interpolation = CurveInterpolation::Linear);
    AnimationClip& Active(std::string path, std::vector<Keyframe<bool>> keys);
    AnimationClip& MaterialColor(std::string path, std::string property, std::vector<Keyframe<Color>> keys,
                                 CurveInterpolation interpolation = CurveInterpolation::Linear);
    AnimationClip& Float(std::string path, std::string property, std::vector<Keyframe<float>> keys,
                         CurveInterpolation interpolation = CurveInterpolation::Linear);
    AnimationClip& Event(float time, std::string functionName);

    const std::vector<AnimationBinding>& Bindings() const { return _bindings; }
    const std::vector<AnimationEvent>& Events() const { return _events; }  // sorted by time

private:
    std::string _name;
    bool _loop = false;
    float _length = -1;  // negative: derived from the keys
    std::vector<AnimationBinding> _bindings;
    std::vector<AnimationEvent> _events;
};

}  // namespace engine
