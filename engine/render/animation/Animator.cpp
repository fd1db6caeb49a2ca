/*
 * Turns scaled time into writes on the animated objects. Evaluate binds the clips' curves if the
 * cache is dirty, enters the default state if none is current, advances the playhead and fires the
 * events it passed. It then tests transitions unless a fade is running, and finally samples the
 * curves onto their targets. Parameters share the controller's parameter order and steer only the
 * transition tests. Event handlers run in the middle of this and may change the state or disable
 * or destroy the animator, so _serial and a Ref to the animator are checked after they return.
 */
#include "engine/render/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/animation/AnimationEvents.h"

namespace engine {
namespace {

constexpr int kMaxLoopsPerFrame = 64;  // a huge frame on a tiny looping clip must not spin

const char* ParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

template <typename T>
void SetIfChanged(T current, T value, auto&& set) {
    // A held curve yields the same value each frame, and this spares the target the repeated
    // write.
    if (!(current == value)) set(value);
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // The cached curves point into the old controller's clips, so they must be bound again before
    // the next Apply.
    _cache.dirty = true;
    ResetToDefaults();
}

void Animator::ResetToDefaults() {
    _parameters.clear();
    _current = {};
    _from = {};
    _fading = false;
    if (!_controller) return;
    // Values are pushed in the controller's order, so one index serves both lists; Require and
    // Holds depend on that.
    for (const auto& p : _controller->Parameters()) {
        _parameters.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    }
}

// Clears only the playheads and leaves _parameters alone, which is how a copy keeps its values yet
// starts in the default state.
void Animator::Awake() {
    _current = {};
    _from = {};
    _fading = false;
}

// State -1 makes the first Evaluate after re-enabling enter the default state. _speed is not
// reset.
void Animator::OnDisable() {
    // The parameter storage keeps its capacity, so re-enabling allocates nothing.
    _current = {};
    _from = {};
    _fading = false;
    if (!_controller) return;
    const auto& params = _controller->Parameters();
    for (std::size_t i = 0; i < params.size() && i < _parameters.size(); ++i) {
        _parameters[i] = {params[i].defaultFloat, params[i].defaultInt, params[i].defaultBool};
    }
}

// Returns an index valid in both parameter lists, or -1 after logging, so setters change nothing
// and getters return false or 0 on a bad id.
int Animator::Require(int id, AnimatorParameterType type, bool orTrigger) const {
    const int index = FindParameter(id);
    if (index < 0) {
        Log::Warning(Cat("Animator on '", Object().Name(), "': parameter with id ", id, " does not exist"));
        return -1;
    }
    const auto& p = _controller->Parameters()[static_cast<std::size_t>(index)];
    // A trigger keeps its flag in b just like a bool, so GetBool can accept either through
    // orTrigger.
    if (p.type != type && !(orTrigger && p.type == AnimatorParameterType::Trigger)) {
        Log::Error(Cat("Animator on '", Object().Name(), "': parameter '", p.name, "' is a ", ParameterTypeName(p.type),
                       ", not a ", ParameterTypeName(type)));
        return -1;
    }
    return index;
}

void Animator::SetBool(int id, bool value) {
    if (const int i = Require(id, AnimatorParameterType::Bool); i >= 0) _parameters[static_cast<std::size_t>(i)].b = value;
}
void Animator::SetInteger(int id, int value) {
    if (const int i = Require(id, AnimatorParameterType::Int); i >= 0) _parameters[static_cast<std::size_t>(i)].i = value;
}
void Animator::SetFloat(int id, float value) {
    if (const int i = Require(id, AnimatorParameterType::Float); i >= 0) _parameters[static_cast<std::size_t>(i)].f = value;
}
void Animator::SetTrigger(int id) {
    if (const int i = Require(id, AnimatorParameterType::Trigger); i >= 0) _parameters[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(int id) {
    if (const int i = Require(id, AnimatorParameterType::Trigger); i >= 0) _parameters[static_cast<std::size_t>(i)].b = false;
}
bool Animator::GetBool(int id) const {
    const int i = Require(id, AnimatorParameterType::Bool, true);
    return i >= 0 && _parameters[static_cast<std::size_t>(i)].b;
}
int Animator::GetInteger(int id) const {
    const int i = Require(id, AnimatorParameterType::Int);
    return i >= 0 ? _parameters[static_cast<std::size_t>(i)].i : 0;
}
float Animator::GetFloat(int id) const {
    const int i = Require(id, AnimatorParameterType::Float);
    return i >= 0 ? _parameters[static_cast<std::size_t>(i)].f : 0.0f;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int state = _controller ? _controller->FindState(stateName) : -1;
    if (state < 0) {
        Log::Warning(Cat("Animator on '", Object().Name(), "': no state named '", stateName, "'"));
        return;
    }
    // Play cuts: a running fade is dropped and the state restarts even if it is already current.
    _fading = false;
    // Playheads count seconds, so 0.5 on a 2 second clip starts at 1.0. An event at exactly that
    // time still fires on the next Evaluate, earlier ones in that pass do not.
    EnterState(state, std::max(0.0f, normalizedTime) * StateLength(state));
}

std::string_view Animator::CurrentStateName() const {
    if (!_controller || _controller->States().empty()) return {};
    // Before the first Evaluate no state has been entered, so the default state, which is about to
    // be entered, is reported.
    const int state = _current.state >= 0 ? _current.state : _controller->DefaultState();
    return _controller->States()[static_cast<std::size_t>(state)].name;
}

double Animator::StateLength(int state) const {
    const auto& clip = _controller->States()[static_cast<std::size_t>(state)].clip;
    // A state without a clip counts as one second long, so exit times work there too: 0.5 is
    // reached after half a second at speed 1.
    return clip ? clip->Length() : 1.0;
}

float Animator::NormalizedTime() const {
    if (!_controller || _current.state < 0) return 0;
    const double length = StateLength(_current.state);
    // A zero-length clip reads as finished once any time has passed, which avoids the division and
    // lets exit-time transitions up to 1 go ahead.
    return length > 0 ? static_cast<float>(_current.time / length) : (_current.time > 0 ? 1.0f : 0.0f);
}

void Animator::EnterState(int state, double time) {
    _current = {state, time, true};
    // Re-entering the same state counts as a change too, so FireEvents drops the rest of the old
    // pass.
    ++_serial;
}

// Flattens the curves of all states into one list with a range per state. A binding whose target
// or float setter is missing is logged and left out, while the clip's others still play.
void Animator::Bind() {
    _cache.curves.clear();
    _cache.ranges.clear();
    _cache.dirty = false;
    if (!_controller) return;
    SceneObject& root = Object();
    for (const auto& state : _controller->States()) {
        // Each state gets a range, empty without a clip, so ranges can be indexed by state. Clips
        // with 3, no and 2 bound curves give [0,3), [3,3) and [3,5).
        StateRange range{_cache.curves.size(), _cache.curves.size()};
        if (state.clip) {
            for (const auto& binding : state.clip->Bindings()) {
                SceneObject* target = binding.path.empty() ? &root : root.FindChild(binding.path);
                if (!target) {
                    Log::Warning(Cat("Animator on '", root.Name(), "': clip '", state.clip->Name(), "' animates '",
                                     binding.path, "', which does not exist"));
                    continue;
                }
                BoundCurve bound{&binding, Ref<SceneObject>(target), nullptr};
                if (binding.property == AnimatedProperty::Float) {
                    // Resolved once here so Apply needs no name lookup. A setter registered under
                    // a new name later is picked up only by the next Bind.
                    bound.floatSetter = AnimationProperties::FindFloat(binding.propertyName);
                    if (!bound.floatSetter) {
                        Log::Warning(Cat("Animator on '", root.Name(), "': no setter for the animated value '",
                                         binding.propertyName, "'"));
                        continue;
                    }
                }
                // Only warns and keeps the curve: Apply asks for the hook each time, so one
                // installed later takes effect without binding again.
                if (binding.property == AnimatedProperty::MaterialColor && !AnimationProperties::MaterialColorSetter()) {
                    Log::Warning(Cat("Animator on '", root.Name(), "': material colours cannot be animated before "
                                     "the render layer installs its hook"));
                }
                _cache.curves.push_back(std::move(bound));
            }
        }
        range.end = _cache.curves.size();
        _cache.ranges.push_back(range);
    }
}

void Animator::LateUpdate() { Evaluate(Time::DeltaTime()); }

void Animator::Evaluate(float deltaSeconds) {
    if (!_controller || _controller->States().empty()) return;
    if (_cache.dirty) Bind();
    if (_current.state < 0) EnterState(_controller->DefaultState(), 0);

    // A handler may destroy this animator; once the Ref tests false no member may be touched,
    // hence the early returns below.
    const Ref<Animator> self = Self<Animator>();
    // Clamped at zero, so a negative speed holds the pose instead of playing backwards.
    const double step = std::max(0.0, static_cast<double>(deltaSeconds) * _speed);

    if (!AdvanceCurrent(step, self)) return;
    if (_fading) {
        // The outgoing state keeps moving at its own speed but fires no events. The fade itself
        // runs on the animator's step alone: 0.25 seconds at steps of 0.125 ends on the second
        // Evaluate.
        const auto& from = _controller->States()[static_cast<std::size_t>(_from.state)];
        _from.time += step * std::max(0.0f, from.speed);
        _fadeElapsed += static_cast<float>(step);
        if (_fadeElapsed >= _fadeDuration) _fading = false;
    }
    // Transitions wait while a fade runs, and a trigger set meanwhile stays set. A fade that ended
    // just above lets one be taken in this same call.
    if (!_fading) {
        if (const AnimatorTransition* t = FindTransition()) {
            Take(*t);
            // Read after Take, which raises the serial itself; a later difference can then only
            // come from a handler.
            const unsigned serial = _serial;
            // Fires the new state's events at time 0 right away. Clearing fresh keeps
            // AdvanceCurrent from firing them again next frame, unless a handler entered another
            // state, whose own fresh flag must survive.
            if (!FireEvents(0, 0, true, self)) return;
            if (serial == _serial) _current.fresh = false;
        }
    }
    if (_fading) {
        // The order matters: the outgoing pose is written in full, then the incoming one is
        // blended over what the targets now hold. With x at 0 outgoing and 10 incoming, a quarter
        // of the way through gives 2.5.
        Apply(_from, 1, false);
        Apply(_current, std::clamp(_fadeDuration > 0 ? _fadeElapsed / _fadeDuration : 1.0f, 0.0f, 1.0f), true);
    } else {
        Apply(_current, 1, false);
    }
}

bool Animator::AdvanceCurrent(double step, const Ref<Animator>& self) {
    const auto& state = _controller->States()[static_cast<std::size_t>(_current.state)];
    const double from = _current.time;
    const bool inclusive = _current.fresh;
    _current.time += step * std::max(0.0f, state.speed);
    // Cleared before the events fire, because a handler that calls Play sets it again for the
    // state it enters.
    _current.fresh = false;
    return FireEvents(from, _current.time, inclusive, self);
}

// Fires the current state's events in (from, to] (or [from, to]), once per pass of a looping clip.
// False when a handler destroyed the animator.
bool Animator::FireEvents(double from, double to, bool inclusiveFrom, const Ref<Animator>& self) {
    const auto& clip = _controller->States()[static_cast<std::size_t>(_current.state)].clip;
    if (!clip || clip->Events().empty()) return true;
    const unsigned serial = _serial;
    const double length = clip->Length();
    const bool loops = clip->IsLooping() && length > 0;
    int firstPass = 0;
    int lastPass = 0;
    if (loops) {
        // With length 2, an event at 0.5 and a step from 1.5 to 4.75, passes 0 to 2 are visited:
        // 0.5 is already past, 2.5 and 4.5 fire.
        firstPass = std::max(0, static_cast<int>(std::floor(from / length)));
        lastPass = static_cast<int>(std::floor(to / length));
        // Keeps the latest passes: from 0 to 100 on a 1 second clip starts at pass 36, and the
        // events of passes 0 to 35 are dropped.
        firstPass = std::max(firstPass, lastPass - kMaxLoopsPerFrame);
    }
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const auto& e : clip->Events()) {
            const double at = pass * length + e.time;
            // Stopping here relies on the clip keeping its events sorted by time.
            if (at > to) break;
            // An event exactly at from fired at the end of the previous step, unless the state was
            // only just entered.
            if (at < from || (at == from && !inclusiveFrom)) continue;
            // Zero means no handler ran, so the animator is still there to log the warning.
            if (AnimationEvents::Send(Object(), AnimatorHash(e.functionName)) == 0) WarnMissingReceiver(e);
            // Must come before the next test, which reads members. After a state change the
            // remaining events belong to the old state, but the animator lives, so that case
            // returns true.
            if (!self) return false;
            if (serial != _serial || !IsActiveAndEnabled()) return true;
        }
    }
    return true;
}

void Animator::WarnMissingReceiver(const AnimationEvent& e) {
    const int hash = AnimatorHash(e.functionName);
    // Logged once per event name, or a looping clip would repeat the error on each pass.
    if (std::find(_warnedEvents.begin(), _warnedEvents.end(), hash) != _warnedEvents.end()) return;
    _warnedEvents.push_back(hash);
    Log::Error(Cat("Animation event '", e.functionName, "' on '", Object().Name(), "' has no receiver"));
}

const AnimatorTransition* Animator::FindTransition() const {
    const auto& transitions = _controller->Transitions();
    // Transitions with fromIndex -1 apply in whatever state is current and go before the state's
    // own; within each group the first that holds wins.
    for (const auto& t : transitions) {
        if (t.fromIndex != -1) continue;
        // Without this a condition that stays true would restart the current state over and over.
        if (t.toIndex == _current.state && !t.canTransitionToSelf) continue;
        if (Holds(t)) return &t;
    }
    for (const auto& t : transitions) {
        if (t.fromIndex == _current.state && Holds(t)) return &t;
    }
    return nullptr;
}

bool Animator::Holds(const AnimatorTransition& t) const {
    // NormalizedTime is not wrapped on looping clips, so an exit time of 0.75 holds from then on,
    // also early in the second pass at 1.1.
    if (t.hasExitTime && NormalizedTime() < t.exitTime) return false;
    // All conditions must hold; with none, the exit time alone decides, and without that the
    // transition is taken at once.
    for (const auto& c : t.conditions) {
        const auto& p = _controller->Parameters()[static_cast<std::size_t>(c.parameterIndex)];
        const ParameterValue& v = _parameters[static_cast<std::size_t>(c.parameterIndex)];
        const float number = p.type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = number == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = number != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Take(const AnimatorTransition& t) {
    // Uses up only the triggers this transition tests; others stay set for a later one.
    for (const auto& c : t.conditions) {
        if (_controller->Parameters()[static_cast<std::size_t>(c.parameterIndex)].type == AnimatorParameterType::Trigger) {
            _parameters[static_cast<std::size_t>(c.parameterIndex)].b = false;
        }
    }
    if (t.duration > 0) {
        // Must be saved before EnterState overwrites _current. With no duration the change is a
        // cut, as Take is called only while no fade runs.
        _from = _current;
        _fading = true;
        _fadeElapsed = 0;
        _fadeDuration = t.duration;
    }
    EnterState(t.toIndex, 0);
}

float Animator::SampleTime(const Playhead& head) const {
    const auto& clip = _controller->States()[static_cast<std::size_t>(head.state)].clip;
    if (!clip) return 0;
    const double length = clip->Length();
    if (length <= 0) return 0;
    // At 5 seconds a 2 second clip samples 1 when looping and otherwise holds its end at 2. At
    // exactly 2 the looping clip is back at 0.
    if (clip->IsLooping()) return static_cast<float>(std::fmod(head.time, length));
    return static_cast<float>(std::min(head.time, length));
}

void Animator::Apply(const Playhead& head, float weight, bool blend) {
    // The state can be -1 here when a handler or the preceding Apply of the fade disabled the
    // animator.
    if (head.state < 0 || static_cast<std::size_t>(head.state) >= _cache.ranges.size()) return;
    const float time = SampleTime(head);
    const StateRange range = _cache.ranges[static_cast<std::size_t>(head.state)];
    for (std::size_t i = range.begin; i < range.end; ++i) {
        const BoundCurve& bound = _cache.curves[i];
        SceneObject* target = bound.target.Get();
        if (!target) continue;
        const AnimationBinding& b = *bound.binding;
        switch (b.property) {
            case AnimatedProperty::LocalPosition: {
                Vec3 v = std::get<AnimationCurve<Vec3>>(b.curve).Evaluate(time);
                if (blend) v = Lerp(target->LocalPosition(), v, weight);
                SetIfChanged(target->LocalPosition(), v, [&](Vec3 x) { target->SetLocalPosition(x); });
                break;
            }
            case AnimatedProperty::LocalRotation: {
                // Angles are interpolated before the conversion, while the fade between two states
                // takes the Slerp path.
                Quat q = Quat::Euler(std::get<AnimationCurve<Vec3>>(b.curve).Evaluate(time));
                if (blend) q = Slerp(target->LocalRotation(), q, weight);
                SetIfChanged(target->LocalRotation(), q, [&](Quat x) { target->SetLocalRotation(x); });
                break;
            }
            case AnimatedProperty::LocalScale: {
                Vec3 v = std::get<AnimationCurve<Vec3>>(b.curve).Evaluate(time);
                if (blend) v = Lerp(target->LocalScale(), v, weight);
                SetIfChanged(target->LocalScale(), v, [&](Vec3 x) { target->SetLocalScale(x); });
                break;
            }
            // Flags ignore the weight: the incoming clip is applied last, so its value wins from
            // the start of a fade.
            case AnimatedProperty::Active: {
                const bool active = std::get<AnimationCurve<bool>>(b.curve).Evaluate(time);
                if (target->ActiveSelf() != active) {
                    target->SetActive(active);
                    // Switching off its own object (or a parent) disables this animator and resets it.
                    if (!IsActiveAndEnabled()) return;
                }
                break;
            }
            // Colours and floats are not blended either, since their setters offer no way to read
            // the present value back.
            case AnimatedProperty::MaterialColor: {
                if (const auto& hook = AnimationProperties::MaterialColorSetter()) {
                    hook(*target, b.propertyName, std::get<AnimationCurve<Color>>(b.curve).Evaluate(time));
                }
                break;
            }
            // Bind drops Float curves without a setter, so the pointer is not null here.
            case AnimatedProperty::Float: {
                (*bound.floatSetter)(*target, std::get<AnimationCurve<float>>(b.curve).Evaluate(time));
                break;
            }
        }
    }
}

}  // namespace engine
