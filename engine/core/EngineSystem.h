#pragma once
// EngineSystem: a subsystem (input, physics, tweens, rendering, audio) that the engine
// calls in fixed places of each frame. Every hook is optional.
namespace engine {

class Scene;

struct EngineSystem {
    virtual ~EngineSystem() = default;
    // Step 1: platform events and input dispatch.
    virtual void PollEvents() {}
    // Step 2: once per owed fixed step (dt = Time::fixedDeltaTime()), after FixedUpdate.
    virtual void FixedStep(float dt) { (void)dt; }
    // Step 5: after LateUpdate (tweens, animators).
    virtual void AfterLateUpdate() {}
    // Step 5: after AfterLateUpdate of every system (UI layout).
    virtual void Layout() {}
    // Step 6: cameras and present.
    virtual void Render() {}
    // Step 7: after end-of-frame routines, before destruction.
    virtual void EndOfFrame() {}
    // A scene is about to be unloaded (its objects still exist).
    virtual void OnSceneUnloading(Scene& scene) { (void)scene; }
    // ProcessState::ResetAll: drop per-run state (the system is removed afterwards).
    virtual void OnReset() {}
    // Lower runs first in every step.
    virtual int order() const { return 0; }
};

}  // namespace engine
