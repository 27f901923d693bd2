#pragma once
// Behaviour: a component with lifecycle hooks, routines and named delayed calls.
//
// Hooks, in the order the engine calls them (see Engine.h for the frame):
//   Awake      once, when the object is first active (at AddComponent when it already is)
//   OnEnable   after Awake and whenever the behaviour becomes active and enabled
//   Start      once, in step 3 of the first frame that begins with it active and enabled,
//              just before its first Update (so an object made during Update starts next frame)
//   FixedUpdate / Update / LateUpdate   per fixed step / per frame (after Start)
//   OnDisable  when disabled, deactivated or destroyed (if it was enabled)
//   OnDestroy  at destruction (if Awake ran)
// Disabling the behaviour does not stop its routines; deactivating its object or
// destroying it does. Delayed calls die with the behaviour and do not run while its object
// is inactive (they run once it is active again, if due).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/InvokeList.h"
#include "engine/core/Routine.h"

namespace engine {

class RoutineScheduler;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    // Enables or disables Update and friends; OnEnable/OnDisable when the object is active.
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnTransformParentChanged() {}
    // Receives GameObject::SendMessage / SendMessageUpwards.
    virtual void OnMessage(std::string_view message) { (void)message; }

    // Starts routine now (it runs to its first wait). Refused with a warning when the object
    // is inactive (the handle reads done).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    // Number of running routines.
    size_t routineCount() const;

    // Calls `call` after delaySeconds of scaled time, under `name`.
    void Invoke(std::string name, float delaySeconds, std::function<void()> call);
    // Calls `call` after delaySeconds, then every repeatRate seconds (> 0).
    void InvokeRepeating(std::string name, float delaySeconds, float repeatRate,
                         std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

protected:
    Behaviour() = default;

private:
    friend class detail::Lifecycle;
    friend class EngineFrame;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    size_t registrySlot_ = 0;
    std::shared_ptr<RoutineScheduler> routines_;
    InvokeList invokes_;
};

}  // namespace engine
