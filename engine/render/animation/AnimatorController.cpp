/*
 * Builds an animator's tables through chainable calls. Each call that adds an entry checks it
 * first, appends it to a vector and returns the controller; a refused entry is logged and leaves
 * the tables as they were. Entries refer to each other by vector index, which holds because
 * nothing is removed or reordered. Transitions turn their names into such indices at once, so the
 * states and parameters they use must be added before them.
 */
#include "engine/render/animation/AnimatorController.h"

#include "engine/core/Log.h"
#include "engine/render/animation/AnimatorHash.h"

namespace engine {
namespace {

// The default case stands for the four comparisons with a threshold. A trigger can only be tested
// with If, so IfNot on a trigger is refused.
bool Fits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool;
        default:
            return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
    }
}

}  // namespace

AnimatorController& AnimatorController::AddParameter(AnimatorParameter parameter) {
    // Replaces the 0 the callers pass as hash. Lookup goes by hash alone, so a second name with
    // the same hash could not be told apart and is refused like a duplicate.
    parameter.hash = AnimatorHash(parameter.name);
    if (FindParameter(parameter.hash) >= 0) {
        Log::Error(Cat("Animator parameter '", parameter.name, "' already exists (or its hash collides); ignored"));
        return *this;
    }
    _parameters.push_back(std::move(parameter));
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
    AnimatorParameter p{std::move(name), 0, AnimatorParameterType::Float, 0, 0, false};
    p.defaultFloat = defaultValue;
    return AddParameter(std::move(p));
}

AnimatorController& AnimatorController::AddInt(std::string name, int defaultValue) {
    AnimatorParameter p{std::move(name), 0, AnimatorParameterType::Int, 0, 0, false};
    p.defaultInt = defaultValue;
    return AddParameter(std::move(p));
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    AnimatorParameter p{std::move(name), 0, AnimatorParameterType::Bool, 0, 0, false};
    p.defaultBool = defaultValue;
    return AddParameter(std::move(p));
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter({std::move(name), 0, AnimatorParameterType::Trigger, 0, 0, false});
}

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
    // This check runs before the moves below, while the name is still intact for the message.
    if (FindState(name) >= 0) {
        Log::Error(Cat("Animator state '", name, "' already exists; ignored"));
        return *this;
    }
    _states.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
    const int index = FindState(name);
    if (index < 0) {
        Log::Error(Cat("Animator default state '", name, "' does not exist"));
        return *this;
    }
    // Reached only for a known state, so a failed call keeps the earlier default.
    _defaultState = index;
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    const std::string label = Cat("'", transition.from.empty() ? "Any State" : transition.from, "' -> '",
                                  transition.to, "'");
    // An index of -1 means both "any state" and "not found", so the check below also looks at
    // whether the name is empty.
    transition.fromIndex = transition.from.empty() ? -1 : FindState(transition.from);
    transition.toIndex = FindState(transition.to);
    if ((!transition.from.empty() && transition.fromIndex < 0) || transition.toIndex < 0) {
        Log::Error(Cat("Animator transition ", label, " names a missing state; ignored"));
        return *this;
    }
    // With no condition and no exit time nothing would hold the transition back, as an empty list
    // of conditions is always met.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        Log::Error(Cat("Animator transition ", label, " has neither a condition nor an exit time; ignored"));
        return *this;
    }
    // The transition is this call's own copy, so returning halfway through leaves no partly
    // resolved entry behind.
    for (auto& c : transition.conditions) {
        c.parameterIndex = FindParameter(AnimatorHash(c.parameter));
        if (c.parameterIndex < 0) {
            Log::Error(Cat("Animator transition ", label, " uses missing parameter '", c.parameter, "'; ignored"));
            return *this;
        }
        // The index is known to be non-negative here, which the cast relies on. For example,
        // Greater on a Bool parameter is refused.
        if (!Fits(c.mode, _parameters[static_cast<std::size_t>(c.parameterIndex)].type)) {
            Log::Error(Cat("Animator transition ", label, " tests parameter '", c.parameter,
                           "' in a way its type does not allow; ignored"));
            return *this;
        }
    }
    _transitions.push_back(std::move(transition));
    return *this;
}

// Linear search that returns the index of the match, or -1 when there is none.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(int hash) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
