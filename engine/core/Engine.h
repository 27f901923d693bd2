#pragma once
// Engine: runs frames. One Step() is, in this order:
//   0. Time advances (frameCount, deltaTime); tasks posted with MainThread::Post run
//   1. systems PollEvents (platform events, input dispatch)
//   2. for each fixed step the clock owes: FixedUpdate of started behaviours, then
//      systems FixedStep(0.02)
//   3. Start of behaviours that have not started (those existing when the step begins),
//      then Update; objects made during this step start next frame
//   4. routines whose wait is over (next frame, seconds, until/while), then due delayed calls
//   5. LateUpdate; systems AfterLateUpdate (tweens, animators); systems Layout
//   6. systems Render (cameras by depth; present)
//   7. end-of-frame routines; systems EndOfFrame; due delayed Destroy; destruction of
//      marked objects; a requested scene change
// Every walk is over a snapshot: objects added during a walk wait for the next one,
// objects destroyed at once during a walk are skipped. The systems that take part in the
// steps, and their order, are one list in Systems.h (installed by Systems::Install); no system
// is required: a frame runs with none.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/FramePhase.h"

namespace engine {

class Engine {
public:
    // Runs one frame.
    static void Step();
    // Runs n frames (stops early when quit is requested).
    static void RunFrames(int n);
    // Runs frames until quit is requested. On a manual clock every frame is stepped, as
    // RunFrames does (headless runs and tests see the same frames). On the real clock a
    // frame runs only when it can change the screen: a system is busy (tweens, animators,
    // particles, awake bodies, a held pointer), a behaviour has yet to start, a routine
    // waits for the next frame, the end of a frame or a condition, a routine's, delayed
    // call's or delayed destroy's time has come, a task was posted, a scene change or a
    // destruction waits, or a platform event (input, resize, expose) arrived. In between
    // the loop sleeps in the input pass's event wait until the next due time, and game time
    // moves over the sleep (Time::SkipIdle). Frames are at least one display refresh apart
    // where presenting does not wait for it. Animations without an end (looping animator
    // states and emitters) keep frames coming for kEndlessSeconds after the last input (or
    // the start), then the screen rests until the next input.
    // A window still drawing every frame a minute after the last input logs once what keeps
    // it awake (WhyFramesCome).
    static void Run();
    static constexpr double kEndlessSeconds = 10;
    // Clock seconds until the next frame has work (see Run): 0 when it has now, +inf when
    // only an event can bring some. With Endless::Ignore, animations without an end do not
    // count (what is left when they rest).
    enum class Endless { Count, Ignore };
    static double SecondsUntilWork(Endless endless = Endless::Count);
    // What gives the next frame work now, for a log line ("an awake body: Letter-Е",
    // "ExamCardPlayer on Exam has a routine checked every frame"); empty when the loop
    // would sleep.
    static std::string WhyFramesCome();
    // Asks the run loop to end after the current frame.
    static void RequestQuit();
    static bool quitRequested();
    // The step of the frame being run (Idle outside Step).
    static FramePhase phase();

    // Adds a system (once); systems run by order(), then by adding order.
    static void AddSystem(std::shared_ptr<EngineSystem> system);
    static void RemoveSystem(const std::shared_ptr<EngineSystem>& system);
    // First system of type T, or nullptr.
    template <class T>
    static std::shared_ptr<T> GetSystem() {
        for (const auto& s : systems())
            if (auto t = std::dynamic_pointer_cast<T>(s)) return t;
        return nullptr;
    }
    static const std::vector<std::shared_ptr<EngineSystem>>& systems();

    // Normal exit: runs the shutdown hooks in registration order (PlayerPrefs writes its
    // unsaved values, Application raises quitting).
    static void Shutdown();
    // Adds (or replaces, by name) a hook for Shutdown. Hooks survive ProcessState::ResetAll.
    static void AddShutdownHook(std::string name, std::function<void()> hook);

    // ProcessState::ResetAll's first step: destroys every scene and object, tells every
    // system OnReset and removes them, clears the quit request.
    static void ResetWorld();
};

}  // namespace engine
