#pragma once
// EngineSystem: a subsystem (input, physics, tweens, rendering, audio) that the engine
// calls in fixed places of each frame. Every hook is optional.
#include <limits>
#include <string>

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
    // Frames only on change (Engine::Run): true while the next frame changes the screen
    // through this system (a running tween, a playing animator, live particles, an awake
    // body, a held pointer, queued input, a screenshot to take).
    virtual bool Busy() const { return false; }
    // True while this system shows an animation without an end (a looping animator state,
    // a looping emitter). Those keep frames coming only for a while after the last input:
    // then the screen rests, and they go on from where they stood at the next input.
    virtual bool AnimatesEndlessly() const { return false; }
    // What makes this system Busy() or animate endlessly, named for a log line ("an awake
    // body: Letter-Е"); empty when neither.
    virtual std::string WhyAwake() const { return {}; }
    // Clock time of the last input event this system handled (-inf: none).
    virtual double lastInputTime() const { return -std::numeric_limits<double>::infinity(); }
    // Clock seconds from now until this system has work without an event; +inf for none.
    virtual double SecondsUntilDue() const { return std::numeric_limits<double>::infinity(); }
    // Waits up to `seconds` for a platform event: 1 when one is there (left for PollEvents),
    // 0 when the time passed, -1 from systems that do not read the platform's events.
    virtual int WaitForEvent(double seconds) {
        (void)seconds;
        return -1;
    }
    // Least clock seconds between the starts of two frames (a display that does not hold
    // presents to its refresh); 0 for no limit.
    virtual double MinFrameInterval() const { return 0; }
    // Lower runs first in every step.
    virtual int order() const { return 0; }
};

}  // namespace engine
