/*
 * Collects an animator's parameters, states and transitions through chained calls and finds them
 * by name, first match winning. Names are not checked when added, so a transition may name a state
 * that is added later.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     float defaultValue) {
    parameters_.push_back({std::move(name), type, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, AnimationClip clip,
                                                 float speed) {
    // Must copy the name before the next line moves it away. Adding the first state also replaces
    // a default set earlier.
    if (states_.empty()) defaultState_ = name;
    states_.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
    defaultState_ = std::move(name);
    return *this;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const auto& s : states_) {
        // Points into the vector, so a later AddState may invalidate it.
        if (s.name == name) return &s;
    }
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const auto& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

}  // namespace engine
