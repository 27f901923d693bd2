#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays an AnimatorController on its object: one current state whose clip is
// sampled every frame (after LateUpdate), and transitions taken when their
// conditions on the parameters hold. At most one transition per frame; a
// trigger stays set until a transition uses it or ResetTrigger clears it.
// A disabled animator holds its pose and does not advance.
class Animator : public Behaviour {
public:
    ~Animator() override;

    // Replaces the controller: parameters back to its defaults, default state
    // entered at time 0. nullptr leaves the animator idle.
    void SetController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Enters a state now at the given normalized time (unknown names log a warning).
    void Play(std::string_view state, float normalizedTime = 0);
    // Name of the current state ("" without a controller).
    const std::string& currentStateName() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    // Time in the current state over its clip length: 0 at entry, 1 after one pass,
    // growing past 1 (looping clips wrap when sampled).
    float normalizedTime() const;
    // Playback speed multiplier for all states.
    float speed = 1;

    // One frame of dt seconds (the animator system calls this).
    void Advance(float dt);
    // Whether the next frames can change what it shows: its state's clip is still playing
    // (or loops), or a transition's conditions hold (it fires now or once its exit time
    // comes). A finished, settled animator lets the loop sleep.
    bool isAnimating() const;
    // Whether its state's clip loops (an animation without an end).
    bool isLooping() const;

protected:
    void Awake() override;

private:
    struct Value {
        AnimatorParameterType type;
        float value;
    };
    Value* FindValue(std::string_view name, AnimatorParameterType type);
    const Value* FindValue(std::string_view name, AnimatorParameterType type) const;
    bool Holds(const AnimatorCondition& condition) const;
    bool TryTransition();
    void Enter(size_t state, float normalizedTime);
    void Sample();

    std::shared_ptr<AnimatorController> controller_;
    std::vector<Value> values_;  // parallel to the controller's parameters
    size_t state_ = 0;
    bool hasState_ = false;
    double stateTime_ = 0;  // seconds in the current state (double: float frames add up exactly)
};

}  // namespace engine
