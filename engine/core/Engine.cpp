/*
 * Drives the frame loop: Step takes one frame through its phases in a set order, and Run repeats
 * it, sleeping while nothing is due. Systems, shutdown hooks and the current phase live in one
 * static state, while behaviours are reached through the Lifecycle registry and called by
 * EngineFrame. UntilWork works out how long Run may sleep and, when given a string, what prevents
 * it. RequestQuit sets an atomic flag that the loops test between frames and that ResetWorld
 * clears.
 */
#include "engine/core/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct ShutdownHook {
    std::string name;
    std::function<void()> hook;
};

struct EngineState {
    std::vector<std::shared_ptr<EngineSystem>> systems;
    std::vector<ShutdownHook> shutdownHooks;
    FramePhase phase = FramePhase::Idle;
};

// Set from signal handlers and other threads: lock-free, so a handler may store it, and
// outside EngineState's function-local static, whose first use is not signal-safe.
std::atomic<bool> quitFlag{false};
// An atomic built on a lock could deadlock a handler that interrupts the lock's holder, so such a
// platform fails to build here.
static_assert(std::atomic<bool>::is_always_lock_free);

EngineState& S() {
    // Built on first use, so it is ready whatever the order of static initialisers.
    static EngineState state;
    return state;
}

void SetPhase(FramePhase p) {
    S().phase = p;
}

// Calls fn on each registered behaviour that exists when the walk begins.
template <class Fn>
void ForEachBehaviour(Fn&& fn) {
    detail::Lifecycle::Walk walk;
    const auto& list = detail::Lifecycle::behaviours();
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // Read by index from the registry each time, because a hook may add behaviours and make
        // the list reallocate. Slots can be null, and the list must not shrink below n during the
        // walk.
        Behaviour* b = detail::Lifecycle::behaviours()[i];
        if (b) fn(b);
    }
}

template <class Fn>
void ForEachSystem(Fn&& fn) {
    // The copy shares ownership: a system removed during the walk stays alive and is still called,
    // and one added waits for the next walk.
    auto systems = S().systems;  // systems may be added or removed by a system
    for (auto& s : systems) fn(*s);
}

// A readable class name for log lines.
template <class T>
std::string TypeName(const T& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free. If it fails, the mangled name is
    // used.
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

struct PhaseReset {
    // Runs even when a frame ends by an exception; otherwise the assert in Step would reject the
    // next frame.
    ~PhaseReset() { SetPhase(FramePhase::Idle); }
};

}  // namespace

// Frame-walk helpers that need the private state of Behaviour.
class EngineFrame {
public:
    static void FixedUpdate() {
        ForEachBehaviour([](Behaviour* b) {
            // Start runs later in the frame than this, so a behaviour gets its first FixedUpdate
            // in the frame after its Start at the earliest.
            if (b->started_ && b->isActiveAndEnabled() && !b->IsDestroying()) b->FixedUpdate();
        });
    }
    static void StartAndUpdate() {
        // Start for those existing now; Update only for started ones, so an object made
        // during this walk (by a Start or an Update) waits for the next frame.
        ForEachBehaviour([](Behaviour* b) {
            if (!b->started_ && b->isActiveAndEnabled()) {
                // Set before the call, so a Start that throws is not run again.
                b->started_ = true;
                b->Start();
            }
        });
        // A separate walk, so that the Starts of the first walk are all done before any Update of
        // this frame.
        ForEachBehaviour([](Behaviour* b) {
            if (b->started_ && b->isActiveAndEnabled() && !b->IsDestroying()) b->Update();
        });
    }
    static void Routines(FramePhase phase) {
        ForEachBehaviour([phase](Behaviour* b) {
            if (b->routines_ && !b->routines_->empty()) {
                // Shares ownership of the scheduler, which must outlive Step even if a routine
                // destroys its behaviour.
                auto keep = b->routines_;
                keep->Step(phase);
            }
        });
    }
    static void Invokes() {
        double now = Time::timeAsDouble();
        ForEachBehaviour([now](Behaviour* b) {
            if (b->invokes_.empty() || !b->gameObject()->activeInHierarchy()) return;
            Ref<Behaviour> self(b);
            // A due call may destroy the behaviour that owns this list, so RunDue is given a way
            // to ask whether it still exists.
            b->invokes_.RunDue(now, [&self] { return static_cast<bool>(self); });
        });
    }
    // What the next frame has to do for behaviours (see Engine::Run); `why` (when given)
    // names the behaviour that wants every frame.
    static void Pending(bool& everyFrame, double& gameDue, double& realDue, std::string* why) {
        // Stops at the first behaviour that needs every frame. The due times are then incomplete,
        // which is harmless because UntilWork returns 0 without reading them.
        for (Behaviour* b : detail::Lifecycle::behaviours()) {
            if (!b || b->IsDestroying()) continue;
            const char* what = nullptr;
            if (!b->started_ && b->isActiveAndEnabled()) {
                everyFrame = true;
                what = "is yet to start";
            }
            if (!everyFrame && b->routines_ && !b->routines_->empty()) {
                b->routines_->NextWake(everyFrame, gameDue, realDue);
                what = "has a routine checked every frame";
            }
            // Calls on an inactive object are left out, as Invokes skips them: an overdue one
            // would otherwise bring frame after frame with nothing to run.
            if (!b->invokes_.empty() && b->gameObject()->activeInHierarchy())
                gameDue = std::min(gameDue, b->invokes_.nextDue());
            if (everyFrame) {
                if (why) *why = TypeName(*b) + " on " + b->gameObject()->name() + " " + what;
                return;
            }
        }
    }
    static void LateUpdate() {
        ForEachBehaviour([](Behaviour* b) {
            if (b->started_ && b->isActiveAndEnabled() && !b->IsDestroying()) b->LateUpdate();
        });
    }
};

void Engine::Step() {
    assert(S().phase == FramePhase::Idle && "Engine::Step: a frame cannot run inside a frame");
    PhaseReset reset;
    int fixedSteps = Time::BeginFrame();
    // Posted tasks run before the first phase is set, so phase() still reads Idle for them.
    MainThread::RunPending();

    SetPhase(FramePhase::PollEvents);
    ForEachSystem([](EngineSystem& s) { s.PollEvents(); });

    SetPhase(FramePhase::Fixed);
    for (int i = 0; i < fixedSteps; ++i) {
        Time::BeginFixedStep();
        // Closes the fixed step even if a hook throws, keeping BeginFixedStep and EndFixedStep
        // paired.
        struct FixedEnd {
            ~FixedEnd() { Time::EndFixedStep(); }
        } end;
        EngineFrame::FixedUpdate();
        float dt = Time::fixedDeltaTime();
        ForEachSystem([dt](EngineSystem& s) { s.FixedStep(dt); });
    }

    SetPhase(FramePhase::Update);
    EngineFrame::StartAndUpdate();

    SetPhase(FramePhase::Routines);
    // Routines are stepped twice a frame, here and after rendering; the phase passed tells the
    // scheduler which of the two it is.
    EngineFrame::Routines(FramePhase::Routines);
    EngineFrame::Invokes();

    SetPhase(FramePhase::Late);
    EngineFrame::LateUpdate();
    // Each pass covers all systems before the next begins, so Layout follows every AfterLateUpdate
    // and Render follows every Layout.
    ForEachSystem([](EngineSystem& s) { s.AfterLateUpdate(); });
    ForEachSystem([](EngineSystem& s) { s.Layout(); });

    SetPhase(FramePhase::Render);
    ForEachSystem([](EngineSystem& s) { s.Render(); });

    SetPhase(FramePhase::EndOfFrame);
    EngineFrame::Routines(FramePhase::EndOfFrame);
    ForEachSystem([](EngineSystem& s) { s.EndOfFrame(); });
    // Objects destroyed during the frame go before a pending scene is applied. Compact comes last,
    // once this frame's walks over the registry are over.
    detail::Lifecycle::ProcessDestroyQueue();
    SceneManager::ApplyPendingLoad();
    detail::Lifecycle::ProcessDestroyQueue();  // Destroy calls made by the new scene's builder
    detail::Lifecycle::Compact();
}

void Engine::RunFrames(int n) {
    for (int i = 0; i < n && !quitFlag.load(); ++i) Step();
}

namespace {

// Clock seconds until the next frame has work (Engine::SecondsUntilWork); when it has work
// now and `why` is given, what brings it.
double UntilWork(std::string* why, Engine::Endless endlessCounts) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    // Stores the reason and yields 0, so returning its result means that there is work now.
    auto because = [why](std::string text) {
        if (why) *why = std::move(text);
        return 0.0;
    };
    if (quitFlag.load()) return because("quit requested");
    if (MainThread::pendingCount() > 0) return because("a task posted to the main thread");
    if (SceneManager::loadPending()) return because("a scene change");
    if (detail::Lifecycle::destroyPending()) return because("a destruction");
    double due = kNever;
    std::string endless;
    double lastInput = 0;  // the start counts as input
    for (const auto& s : S().systems) {
        if (s->Busy()) {
            // Without a request for the reason, no text is built; Run asks again after each wait.
            if (!why) return 0;
            const std::string detail = s->WhyAwake();
            return because(detail.empty() ? TypeName(*s) + " busy" : detail);
        }
        due = std::min(due, s->SecondsUntilDue());
        if (endlessCounts == Engine::Endless::Count && endless.empty() && s->AnimatesEndlessly()) {
            // The text doubles as the flag tested after the loop, so it must not stay empty; a
            // fixed word serves when no reason is wanted.
            endless = why ? s->WhyAwake() : "endless";
            if (endless.empty()) endless = TypeName(*s) + " animating endlessly";
        }
        lastInput = std::max(lastInput, s->lastInputTime());
    }
    if (!endless.empty()) {
        // Endless animation brings frames only for a while after the last input: input at 100 s
        // keeps them coming until 100 + kEndlessSeconds. After that only the other due times
        // count.
        const double left =
            lastInput + Engine::kEndlessSeconds - Time::realtimeSinceStartupAsDouble();
        if (left > 0) return because(endless);
    }
    bool everyFrame = false;
    // Delayed destruction runs on game time, so it starts off the minimum that Pending lowers
    // further.
    double gameDue = detail::Lifecycle::nextDelayedDestroy(), realDue = kNever;
    EngineFrame::Pending(everyFrame, gameDue, realDue, why);
    if (everyFrame) return 0;
    // Game time converts to clock time here. With gameDue 12, game time 10 and timeScale 0.5 the
    // wait is 4 s from the frame's start, or 3 s if 1 s has passed since. At timeScale 0 game time
    // stands still, so gameDue is ignored.
    const double now = Time::realtimeSinceStartupAsDouble();
    // Game time stands at the start of this frame and runs timeScale times the clock.
    if (gameDue < kNever && Time::timeScale() > 0)
        due = std::min(due, (gameDue - Time::timeAsDouble()) / Time::timeScale() -
                                (now - Time::frameStartRealtime()));
    if (realDue < kNever) due = std::min(due, realDue - now);
    if (due <= 0 && why) *why = "a routine's, delayed call's or system's time has come";
    // Overdue work gives 0 rather than a negative wait; with nothing scheduled the result is
    // infinity, which Run caps.
    return std::max(0.0, due);
}

}  // namespace

double Engine::SecondsUntilWork(Endless endless) {
    return UntilWork(nullptr, endless);
}

std::string Engine::WhyFramesCome() {
    std::string why;
    // An empty result means that no frame is due right now.
    return UntilWork(&why, Endless::Count) <= 0 ? why : std::string();
}

void Engine::Run() {
    // A manual clock does not advance by itself, so sleeping would bring nothing closer.
    if (Time::manualClock()) {
        while (!quitFlag.load()) Step();
        return;
    }
    // The longest sleep without a look at the quit flag (a signal handler sets it).
    constexpr double kLongestSleep = 0.5;
    auto wait = [](double seconds) {
        for (const auto& s : S().systems) {
            // A negative answer passes the wait on to the next system. The first answer of 0 or
            // more ends it, and above 0 makes Run start a frame at once. If no system waits, the
            // thread simply sleeps.
            const int got = s->WaitForEvent(seconds);
            if (got >= 0) return got > 0;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        return false;
    };
    // A screen that draws every frame a long while after the last input says why, once.
    constexpr double kAwakeReport = 60;
    double awakeSince = Time::realtimeSinceStartupAsDouble();
    bool reported = false;
    while (!quitFlag.load()) {
        const double start = Time::realtimeSinceStartupAsDouble();
        Step();
        // Hold the frame rate to the display where presenting does not.
        double interval = 0;
        // The longest interval asked for wins. At 0.016 s, a step that took 0.010 s is followed by
        // 0.006 s of sleep.
        for (const auto& s : S().systems) interval = std::max(interval, s->MinFrameInterval());
        for (double left = start + interval - Time::realtimeSinceStartupAsDouble(); left > 0;
             left = start + interval - Time::realtimeSinceStartupAsDouble())
            std::this_thread::sleep_for(std::chrono::duration<double>(left));
        // Sleep while nothing can change the screen.
        const double idleFrom = Time::realtimeSinceStartupAsDouble();
        bool slept = false;
        while (!quitFlag.load()) {
            // Asked again after each wait, since work may have arrived meanwhile: a due time of
            // 1.2 s is waited as 0.5, 0.5 and 0.2 s unless something comes first.
            const double due = SecondsUntilWork();
            if (due <= 0) break;
            slept = true;
            if (wait(std::min(due, kLongestSleep))) break;
        }
        // Any sleep restarts the awake span and allows a new report. A report needs over 60 s
        // without sleep and over 60 s since the last input.
        if (slept) {
            awakeSince = Time::realtimeSinceStartupAsDouble();
            reported = false;
        } else if (!reported && idleFrom - awakeSince > kAwakeReport) {
            double lastInput = 0;
            for (const auto& s : S().systems) lastInput = std::max(lastInput, s->lastInputTime());
            if (idleFrom - lastInput > kAwakeReport) {
                Log::Info("Engine: drawing every frame {:.0f} s after the last input: {}",
                          idleFrom - lastInput, WhyFramesCome());
                reported = true;
            }
        }
        Time::SkipIdle(Time::realtimeSinceStartupAsDouble() - idleFrom);
    }
}

void Engine::RequestQuit() {
    quitFlag.store(true);
}
bool Engine::quitRequested() {
    return quitFlag.load();
}
FramePhase Engine::phase() {
    return S().phase;
}

void Engine::AddSystem(std::shared_ptr<EngineSystem> system) {
    auto& list = S().systems;
    // Null and already registered systems are ignored.
    if (!system || std::find(list.begin(), list.end(), system) != list.end()) return;
    list.push_back(std::move(system));
    // The stable sort keeps systems of equal order() in the order they were added.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

void Engine::RemoveSystem(const std::shared_ptr<EngineSystem>& system) {
    auto& list = S().systems;
    list.erase(std::remove(list.begin(), list.end(), system), list.end());
}

const std::vector<std::shared_ptr<EngineSystem>>& Engine::systems() {
    return S().systems;
}

void Engine::AddShutdownHook(std::string name, std::function<void()> hook) {
    for (auto& h : S().shutdownHooks) {
        if (h.name == name) {
            // A known name gets its new hook in the old position, so registering twice does not
            // run it twice.
            h.hook = std::move(hook);
            return;
        }
    }
    S().shutdownHooks.push_back({std::move(name), std::move(hook)});
}

void Engine::Shutdown() {
    // Works on a copy, so a hook may register others without upsetting the loop; those are not run
    // by this call.
    auto hooks = S().shutdownHooks;
    for (auto& h : hooks) h.hook();
}

void Engine::ResetWorld() {
    // Scenes go first, while the systems are still registered, so that destruction can reach them.
    // Systems are then told to reset before being released. Shutdown hooks are kept.
    SceneManager::DestroyAllScenes();
    detail::Lifecycle::ProcessDestroyQueue();
    auto systems = S().systems;
    for (auto& s : systems) s->OnReset();
    S().systems.clear();
    quitFlag.store(false);
    S().phase = FramePhase::Idle;
}

}  // namespace engine
