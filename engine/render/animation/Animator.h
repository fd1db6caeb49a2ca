#pragma once
// Plays an AnimatorController on its object: parameters, the current state and its clip, transitions,
// crossfades and animation events. Evaluated in LateUpdate on the scaled clock, so headless runs play the
// same. Disabling the animator (or its object) returns it to the default state with default parameters;
// a copy (Instantiate) keeps the parameter values and starts in the default state.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/animation/AnimationProperties.h"
#include "engine/render/animation/AnimatorController.h"
#include "engine/render/animation/AnimatorHash.h"

namespace engine {

class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    // Parameters, by name or by StringToHash id. Unknown names and mismatched types are logged and ignored.
    bool HasParameter(std::string_view name) const { return FindParameter(StringToHash(name)) >= 0; }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    // A trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;  // also reads a trigger
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;

    // Playback.
    void Play(std::string_view stateName, float normalizedTime = 0);
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }
    float NormalizedTime() const;  // of the current state; grows past 1 on a clip that does not loop
    bool IsInTransition() const { return _fading; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // Resolves the clips' child paths again (after the animated hierarchy was rebuilt).
    void Rebind() { _cache.dirty = true; }
    // Advances by the given scaled seconds; LateUpdate calls it with the frame's delta.
    void Evaluate(float deltaSeconds);

    void Awake() override;
    void LateUpdate() override;
    void OnEnable() override { _cache.dirty = true; }
    void OnDisable() override;

private:
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Playhead {
        int state = -1;
        double time = 0;
        bool fresh = true;  // events at exactly the current time still fire
    };
    struct BoundCurve {
        const AnimationBinding* binding = nullptr;
        Ref<SceneObject> target;
        const AnimationProperties::FloatSetter* floatSetter = nullptr;
    };
    struct StateRange {
        std::size_t begin = 0, end = 0;
    };
    // Resolved targets; a copied animator resolves them again for its own hierarchy.
    struct BindingCache {
        BindingCache() = default;
        BindingCache(const BindingCache&) {}
        BindingCache& operator=(const BindingCache&) {
            dirty = true;
            return *this;
        }
        std::vector<BoundCurve> curves;
        std::vector<StateRange> ranges;
        bool dirty = true;
    };

    int FindParameter(int id) const { return _controller ? _controller->FindParameter(id) : -1; }
    int Require(int id, AnimatorParameterType type, bool orTrigger = false) const;
    void ResetToDefaults();
    void Bind();
    void EnterState(int state, double time);
    double StateLength(int state) const;
    bool AdvanceCurrent(double step, const Ref<Animator>& self);
    bool FireEvents(double from, double to, bool inclusiveFrom, const Ref<Animator>& self);
    const AnimatorTransition* FindTransition() const;
    bool Holds(const AnimatorTransition& t) const;
    void Take(const AnimatorTransition& t);
    void Apply(const Playhead& head, float weight, bool blend);
    float SampleTime(const Playhead& head) const;
    void WarnMissingReceiver(const AnimationEvent& e);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<ParameterValue> _parameters;
    Playhead _current;
    Playhead _from;
    bool _fading = false;
    float _fadeElapsed = 0;
    float _fadeDuration = 0;
    float _speed = 1;
    unsigned _serial = 0;  // grows on every state change, so events stop when a handler changes the state
    BindingCache _cache;
    std::vector<int> _warnedEvents;
};

}  // namespace engine
