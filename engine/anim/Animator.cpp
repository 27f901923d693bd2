/*
 * Runs a state machine for one object over a shared AnimatorController. Parameter values, the
 * current state and its clock live here, while states, transitions and clips are read from the
 * controller at each use. Advance moves the clock and lets TryTransition look for a new state; the
 * pose is then sampled by Enter if the state changed, otherwise by Advance. The state is kept as
 * an index and the values by parameter position, so the controller's lists must keep their order
 * while in use.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Lets currentStateName() return a reference even when there is no state.
const std::string kNoState;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

Animator::~Animator() {
    AnimatorSystem::Unregister(this);
}

void Animator::Awake() {
    AnimatorSystem::Register(this);
}

// Values are filled before Enter, because Enter samples the clip at once and that code may read
// parameters. If no state bears the default name, the animator stays idle until Play.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    hasState_ = false;
    stateTime_ = 0;
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) values_.push_back({p.type, p.defaultValue});
    const auto& states = controller_->states();
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == controller_->defaultState()) {
            Enter(i, 0);
            break;
        }
    }
}

Animator::Value* Animator::FindValue(std::string_view name, AnimatorParameterType type) {
    // Casting const away is allowed because this overload is only called on a non-const Animator.
    return const_cast<Value*>(static_cast<const Animator*>(this)->FindValue(name, type));
}

// The first parameter with the name decides. A wrong type or unknown name logs a warning and gives
// nullptr, which makes setters do nothing and getters return 0 or false.
const Animator::Value* Animator::FindValue(std::string_view name,
                                           AnimatorParameterType type) const {
    if (controller_) {
        const auto& params = controller_->parameters();
        // The second bound covers parameters added to the shared controller after SetController:
        // they have no value here and are reported as not existing.
        for (size_t i = 0; i < params.size() && i < values_.size(); ++i) {
            if (params[i].name != name) continue;
            if (params[i].type == type) return &values_[i];
            Log::Warning("Animator {}: parameter '{}' is a {}, not a {}", gameObject()->name(),
                         name, TypeName(params[i].type), TypeName(type));
            return nullptr;
        }
    }
    Log::Warning("Animator {}: parameter '{}' does not exist", gameObject()->name(), name);
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = FindValue(name, AnimatorParameterType::Bool)) v->value = value ? 1.f : 0.f;
}

bool Animator::GetBool(std::string_view name) const {
    const Value* v = FindValue(name, AnimatorParameterType::Bool);
    return v && v->value != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    // All types share one float slot, so integers are exact up to 2^24 = 16777216.
    if (Value* v = FindValue(name, AnimatorParameterType::Int))
        v->value = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    const Value* v = FindValue(name, AnimatorParameterType::Int);
    return v ? static_cast<int>(v->value) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = FindValue(name, AnimatorParameterType::Float)) v->value = value;
}

float Animator::GetFloat(std::string_view name) const {
    const Value* v = FindValue(name, AnimatorParameterType::Float);
    return v ? v->value : 0.f;
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* v = FindValue(name, AnimatorParameterType::Trigger)) v->value = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = FindValue(name, AnimatorParameterType::Trigger)) v->value = 0;
}

// Jumps without checking transitions or using up triggers, and the new pose shows at once because
// Enter samples it.
void Animator::Play(std::string_view state, float normalizedTime) {
    if (controller_) {
        const auto& states = controller_->states();
        for (size_t i = 0; i < states.size(); ++i) {
            if (states[i].name == state) {
                Enter(i, normalizedTime);
                return;
            }
        }
    }
    Log::Warning("Animator {}: state '{}' does not exist", gameObject()->name(), state);
}

const std::string& Animator::currentStateName() const {
    return hasState_ && controller_ ? controller_->states()[state_].name : kNoState;
}

// Not wrapped for loops: 3 s into a 2 s clip gives 1.5, so an exit time of 1.5 means halfway
// through the second pass. A zero length gives 1.
float Animator::normalizedTime() const {
    if (!hasState_ || !controller_) return 0;
    const float length = controller_->states()[state_].clip.length;
    return length > 0 ? static_cast<float>(stateTime_ / length) : 1.f;
}

bool Animator::Holds(const AnimatorCondition& c) const {
    // The declared type is looked up first, so FindValue cannot warn about a mismatch. A condition
    // on an undeclared parameter is false, which blocks its transition.
    const AnimatorParameter* p = controller_->FindParameter(c.parameter);
    if (!p) return false;
    const Value* v = FindValue(c.parameter, p->type);
    if (!v) return false;
    switch (c.mode) {
        case AnimatorCondition::Mode::If:
            return v->value != 0;
        case AnimatorCondition::Mode::IfNot:
            return v->value == 0;
        case AnimatorCondition::Mode::Greater:
            return v->value > c.threshold;
        case AnimatorCondition::Mode::Less:
            return v->value < c.threshold;
        case AnimatorCondition::Mode::Equals:
            return v->value == c.threshold;
        case AnimatorCondition::Mode::NotEqual:
            return v->value != c.threshold;
    }
    return false;
}

// Returns true once a new state has been entered and sampled, which tells Advance not to sample
// again.
bool Animator::TryTransition() {
    const auto& states = controller_->states();
    const std::string& current = states[state_].name;
    // Any-state transitions first, then the current state's, each in the order added.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : controller_->transitions()) {
            const bool anyState = t.from.empty();
            if (pass == 0 ? !anyState : (anyState || t.from != current)) continue;
            if (anyState && t.to == current) continue;  // would restart itself every frame
            // The epsilon lets a pass that took exactly its frames count as played.
            if (t.hasExitTime && normalizedTime() + 1e-6f < t.exitTime) continue;
            // An empty condition list holds, so a transition with neither conditions nor exit time
            // fires on the next Advance.
            if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                             [this](const AnimatorCondition& c) { return Holds(c); })) {
                continue;
            }
            // Triggers are reset only after the target is found. A missing target uses up nothing,
            // and the search goes on with the next transition.
            for (size_t i = 0; i < states.size(); ++i) {
                if (states[i].name != t.to) continue;
                // The transition uses up its triggers.
                for (const auto& c : t.conditions) {
                    const AnimatorParameter* p = controller_->FindParameter(c.parameter);
                    if (p && p->type == AnimatorParameterType::Trigger) ResetTrigger(c.parameter);
                }
                Enter(i, 0);
                return true;
            }
            Log::Warning("Animator {}: transition to missing state '{}'", gameObject()->name(),
                         t.to);
        }
    }
    return false;
}

// Turns normalized time into seconds: 0.5 of a 2 s clip starts at 1 s. Negative starts become 0,
// and a clip without length starts at 0.
void Animator::Enter(size_t state, float normalizedTime) {
    state_ = state;
    hasState_ = true;
    const float length = controller_->states()[state].clip.length;
    stateTime_ = static_cast<double>(std::max(0.f, normalizedTime)) * (length > 0 ? length : 0.f);
    Sample();
}

void Animator::Sample() {
    const AnimationClip& clip = controller_->states()[state_].clip;
    if (!clip.sample) return;
    float t = normalizedTime();
    // A looping clip keeps the fraction, so 2.25 samples at 0.25 and exactly 1 samples at 0. Other
    // clips hold their end pose at 1.
    if (clip.loop && t >= 1) {
        t -= std::floor(t);
    } else {
        t = std::min(t, 1.f);
    }
    clip.sample(*gameObject(), t);
}

bool Animator::isLooping() const {
    if (!controller_ || !hasState_) return false;
    const AnimationClip& clip = controller_->states()[state_].clip;
    return clip.sample && clip.length > 0 && clip.loop;
}

// Looping clips do not count as playing here; isLooping() reports them separately.
bool Animator::isAnimating() const {
    if (!controller_ || !hasState_) return false;
    const AnimationClip& clip = controller_->states()[state_].clip;
    if (clip.sample && clip.length > 0 && !clip.loop && normalizedTime() < 1) return true;
    const std::string& current = controller_->states()[state_].name;
    for (const auto& t : controller_->transitions()) {
        const bool anyState = t.from.empty();
        // Must skip the same transitions as TryTransition. An any-state transition to the current
        // state would otherwise count as pending though it can never fire.
        if (anyState ? t.to == current : t.from != current) continue;
        if (std::all_of(t.conditions.begin(), t.conditions.end(),
                        [this](const AnimatorCondition& c) { return Holds(c); }))
            return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    if (!controller_ || !hasState_) return;
    // The step uses the speed of the state held before the transition check: dt 0.1 with speed 2
    // and state speed 0.5 adds 0.1 s.
    stateTime_ += dt * speed * controller_->states()[state_].speed;
    if (!TryTransition()) Sample();
}

}  // namespace engine
