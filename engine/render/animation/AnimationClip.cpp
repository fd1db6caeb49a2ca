/*
 * Builds an animation clip from curves bound to object paths, plus timed events. The adding
 * methods append a binding and return the clip, so calls can be chained; a second curve for the
 * same path and property is added beside the first, not in its place. Length is worked out from
 * the contents unless SetLength has fixed it.
 */
#include "engine/render/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, bool loop) : _name(std::move(name)), _loop(loop) {}

float AnimationClip::Length() const {
    // A negative value means no length was set. Then the latest end wins: a 1.5 second curve and
    // an event at 2 give 2.
    if (_length >= 0) return _length;
    float length = 0;
    for (const auto& b : _bindings) {
        length = std::max(length, std::visit([](const auto& c) { return c.Duration(); }, b.curve));
    }
    for (const auto& e : _events) length = std::max(length, e.time);
    return length;
}

// Clamping means a negative argument fixes the length at 0 and does not bring back the derived
// one.
void AnimationClip::SetLength(float seconds) { _length = std::max(0.0f, seconds); }

AnimationClip& AnimationClip::Position(std::string path, std::vector<Keyframe<Vec3>> keys,
                                       CurveInterpolation interpolation) {
    _bindings.push_back({std::move(path), AnimatedProperty::LocalPosition, {},
                         AnimationCurve<Vec3>(std::move(keys), interpolation)});
    return *this;
}

// The keys stay Euler angles in a Vec3 curve; nothing is converted to a quaternion here.
AnimationClip& AnimationClip::Rotation(std::string path, std::vector<Keyframe<Vec3>> eulerKeys,
                                       CurveInterpolation interpolation) {
    _bindings.push_back({std::move(path), AnimatedProperty::LocalRotation, {},
                         AnimationCurve<Vec3>(std::move(eulerKeys), interpolation)});
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<Keyframe<Vec3>> keys,
                                    CurveInterpolation interpolation) {
    _bindings.push_back({std::move(path), AnimatedProperty::LocalScale, {},
                         AnimationCurve<Vec3>(std::move(keys), interpolation)});
    return *this;
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<Keyframe<bool>> keys) {
    _bindings.push_back({std::move(path), AnimatedProperty::Active, {}, AnimationCurve<bool>(std::move(keys))});
    return *this;
}

// The property name fills the binding field that the transform and active curves leave empty.
AnimationClip& AnimationClip::MaterialColor(std::string path, std::string property, std::vector<Keyframe<Color>> keys,
                                            CurveInterpolation interpolation) {
    _bindings.push_back({std::move(path), AnimatedProperty::MaterialColor, std::move(property),
                         AnimationCurve<Color>(std::move(keys), interpolation)});
    return *this;
}

AnimationClip& AnimationClip::Float(std::string path, std::string property, std::vector<Keyframe<float>> keys,
                                    CurveInterpolation interpolation) {
    _bindings.push_back({std::move(path), AnimatedProperty::Float, std::move(property),
                         AnimationCurve<float>(std::move(keys), interpolation)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string functionName) {
    const AnimationEvent e{std::max(0.0f, time), std::move(functionName)};
    // Keeps events sorted by time, with equal times in the order added: a new event at 1 among 1
    // and 2 goes between them. Negative times count as 0.
    const auto at = std::upper_bound(_events.begin(), _events.end(), e.time,
                                     [](float t, const AnimationEvent& x) { return t < x.time; });
    _events.insert(at, e);
    return *this;
}

}  // namespace engine
