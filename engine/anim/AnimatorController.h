#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

// One test a transition makes on a parameter.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;

    // Bool true, or trigger set.
    static AnimatorCondition If(std::string parameter) {
        return {std::move(parameter), Mode::If, 0};
    }
    static AnimatorCondition IfNot(std::string parameter) {
        return {std::move(parameter), Mode::IfNot, 0};
    }
    static AnimatorCondition Greater(std::string p, float v) {
        return {std::move(p), Mode::Greater, v};
    }
    static AnimatorCondition Less(std::string p, float v) { return {std::move(p), Mode::Less, v}; }
    static AnimatorCondition Equals(std::string p, float v) {
        return {std::move(p), Mode::Equals, v};
    }
    static AnimatorCondition NotEqual(std::string p, float v) {
        return {std::move(p), Mode::NotEqual, v};
    }
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of `from` before which it may not leave
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
};

// The states, parameters and transitions of an animator, built in code and
// shared by every Animator that uses it (each keeps its own parameter values).
class AnimatorController {
public:
    // Declares a parameter with its starting value.
    AnimatorController& AddParameter(std::string name, AnimatorParameterType type,
                                     float defaultValue = 0);
    // Adds a state; the first one added is the default state.
    AnimatorController& AddState(std::string name, AnimationClip clip, float speed = 1);
    // A transition from `from` (empty: any state) to `to`.
    AnimatorController& AddTransition(AnimatorTransition transition);
    // Makes `name` the state an animator starts in.
    AnimatorController& SetDefaultState(std::string name);

    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::string& defaultState() const { return defaultState_; }

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
};

}  // namespace engine
