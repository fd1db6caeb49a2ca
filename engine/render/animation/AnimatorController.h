#pragma once
// The data of an animator: parameters, states with clips, and transitions on conditions.
// A value type; animators share one through a shared pointer to const.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/animation/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,        // bool true, or trigger set
    IfNot,     // bool false
    Greater,   // int or float
    Less,      // int or float
    Equals,    // int or float
    NotEqual,  // int or float
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
    int parameterIndex = -1;  // resolved when the transition is added

    static AnimatorCondition If(std::string p) { return {AnimatorConditionMode::If, std::move(p), 0, -1}; }
    static AnimatorCondition IfNot(std::string p) { return {AnimatorConditionMode::IfNot, std::move(p), 0, -1}; }
    static AnimatorCondition Greater(std::string p, float v) { return {AnimatorConditionMode::Greater, std::move(p), v, -1}; }
    static AnimatorCondition Less(std::string p, float v) { return {AnimatorConditionMode::Less, std::move(p), v, -1}; }
    static AnimatorCondition Equals(std::string p, float v) { return {AnimatorConditionMode::Equals, std::move(p), v, -1}; }
    static AnimatorCondition NotEqual(std::string p, float v) {
        return {AnimatorConditionMode::NotEqual, std::move(p), v, -1};
    }
};

struct AnimatorTransition {
    // The usual shape: from one state (empty: any state) to another when every condition holds.
    static AnimatorTransition When(std::string from, std::string to, std::vector<AnimatorCondition> conditions) {
        AnimatorTransition t;
        t.from = std::move(from);
        t.to = std::move(to);
        t.conditions = std::move(conditions);
        return t;
    }
    // Leaves once the source state reaches the normalized exit time.
    static AnimatorTransition AfterExitTime(std::string from, std::string to, float exitTime = 1,
                                            std::vector<AnimatorCondition> conditions = {}) {
        AnimatorTransition t = When(std::move(from), std::move(to), std::move(conditions));
        t.hasExitTime = true;
        t.exitTime = exitTime;
        return t;
    }

    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;     // normalized time of the source state
    float duration = 0;     // seconds of crossfade on transform curves; 0 cuts
    bool canTransitionToSelf = false;  // any-state transitions only
    int fromIndex = -1;  // resolved; -1 for any state
    int toIndex = -1;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be null: an empty state lasting one second
    float speed = 1;
};

class AnimatorController {
public:
    AnimatorController& AddFloat(std::string name, float defaultValue = 0);
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);

    // The first state added is the default one.
    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    AnimatorController& SetDefaultState(std::string_view name);
    // Names are resolved here; a transition naming an unknown state or parameter, or a condition that does
    // not fit its parameter's type, is rejected with an error in the log.
    AnimatorController& AddTransition(AnimatorTransition transition);

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    int DefaultState() const { return _defaultState; }
    int FindState(std::string_view name) const;
    int FindParameter(int hash) const;

private:
    AnimatorController& AddParameter(AnimatorParameter parameter);

    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    int _defaultState = 0;
};

}  // namespace engine
