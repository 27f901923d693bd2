/*
 * Derives game time from a clock and keeps it in one process-wide state. BeginFrame reads the
 * clock, moves slept time straight into the totals, clamps and scales the rest, and returns the
 * fixed steps owed. BeginFixedStep and EndFixedStep then bracket a step, and between them
 * deltaTime() and time() give the fixed values.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/ProcessState.h"

namespace engine {

namespace {
struct TimeState {
    std::shared_ptr<Clock> clock = std::make_shared<ManualClock>();
    double time = 0, unscaledTime = 0, fixedTime = 0, fixedAccumulator = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f, timeScale = 1.0f;
    int frameCount = 0;
    bool inFixed = false;
    double idle = 0;             // slept clock seconds the next frame skips
    double frameStartClock = 0;  // clock time at the start of this frame
};
TimeState& S() {
    static TimeState state;
    return state;
}
ProcessStateEntry g_reset{"Time", ProcessLayer::Core, [] { S() = TimeState{}; }};
}  // namespace

float Time::deltaTime() {
    return S().inFixed ? S().fixedDeltaTime : S().deltaTime;
}
float Time::unscaledDeltaTime() {
    return S().inFixed ? S().fixedDeltaTime : S().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return S().inFixed ? S().fixedTime : S().time;
}
float Time::unscaledTime() {
    return static_cast<float>(S().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(S().clock->Now());
}
double Time::realtimeSinceStartupAsDouble() {
    return S().clock->Now();
}
int Time::frameCount() {
    return S().frameCount;
}
float Time::fixedDeltaTime() {
    return S().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps the step above zero; with a zero step the loop in BeginFrame would never
    // end.
    S().fixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::maximumDeltaTime() {
    return S().maximumDeltaTime;
}
float Time::timeScale() {
    return S().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Zero pauses scaled time; a negative scale becomes zero, so game time can't run backwards.
    S().timeScale = std::max(scale, 0.0f);
}
bool Time::inFixedTimeStep() {
    return S().inFixed;
}

void Time::UseClock(std::shared_ptr<Clock> clock) {
    if (clock) S().clock = std::move(clock);
}
Clock& Time::clock() {
    return *S().clock;
}
ManualClock* Time::manualClock() {
    return dynamic_cast<ManualClock*>(S().clock.get());
}

int Time::BeginFrame() {
    TimeState& s = S();
    double raw = std::max(0.0, s.clock->NextFrame());
    s.frameStartClock = s.clock->Now();
    if (s.idle > 0) {
        // Limited to what the clock really moved. With raw 0.52 and 0.5 slept at scale 1, time
        // moves 0.5 here and the frame's delta is the remaining 0.02. Slept time escapes the clamp
        // below and owes no fixed steps, so fixedTime is moved along by hand.
        const double idle = std::min(raw, s.idle);
        raw -= idle;
        s.unscaledTime += idle;
        s.time += idle * s.timeScale;
        s.fixedTime += idle * s.timeScale;
        s.idle = 0;
    }
    // A 2 s hitch counts as 1/3 s, which at the default step and scale owes at most about 17 fixed
    // steps.
    float dt = static_cast<float>(std::min<double>(raw, s.maximumDeltaTime));
    s.frameCount++;
    s.unscaledDeltaTime = dt;
    s.deltaTime = dt * s.timeScale;
    s.unscaledTime += dt;
    s.time += s.deltaTime;
    // Fixed steps catch up with game time; a small epsilon keeps 1/60 frames from drifting
    // an extra step in or out by rounding.
    s.fixedAccumulator += s.deltaTime;
    int steps = 0;
    // A delta of 0.05 with a step of 0.02 gives 2 steps and carries 0.01 into the next frame.
    while (s.fixedAccumulator + 1e-7 >= s.fixedDeltaTime) {
        s.fixedAccumulator -= s.fixedDeltaTime;
        ++steps;
    }
    return steps;
}

void Time::SkipIdle(double seconds) {
    // Adds up, so several sleeps before one frame all count.
    if (seconds > 0) S().idle += seconds;
}

double Time::frameStartRealtime() {
    return S().frameStartClock;
}

void Time::BeginFixedStep() {
    // Advanced before the step runs, so the first step after a reset sees a time of 0.02.
    S().fixedTime += S().fixedDeltaTime;
    S().inFixed = true;
}

void Time::EndFixedStep() {
    S().inFixed = false;
}

}  // namespace engine
