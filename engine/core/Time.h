#pragma once
// Time: frame and game time in seconds, read from a Clock (ManualClock after a reset).
// deltaTime() is scaled by timeScale() and is fixedDeltaTime() inside FixedUpdate.
#include <memory>

#include "engine/core/Clock.h"

namespace engine {

class Time {
public:
    // Scaled seconds of this frame (fixedDeltaTime() inside a fixed step).
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled seconds since start at the beginning of this frame (fixed time in a fixed step).
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    // Clock seconds since start, read now.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Frames begun so far: 1 during the first frame, 0 before it.
    static int frameCount();
    static float fixedDeltaTime();  // 0.02 s
    static void SetFixedDeltaTime(float seconds);
    static float maximumDeltaTime();  // a frame's delta is clamped to this (1/3 s)
    static float timeScale();
    static void SetTimeScale(float scale);
    static bool inFixedTimeStep();

    // Makes Time read clock from the next frame on.
    static void UseClock(std::shared_ptr<Clock> clock);
    static Clock& clock();
    // The manual clock in use, or nullptr with a real clock.
    static ManualClock* manualClock();

    // Engine only: starts a frame; returns the number of fixed steps it owes.
    static int BeginFrame();
    // Engine only: the loop slept `seconds` of clock time with nothing to do. The next frame's
    // game time moves over them (routines and delayed calls come due on time) while its
    // deltaTime and fixed steps leave them out (nothing was moving in them).
    static void SkipIdle(double seconds);
    // Clock seconds (realtimeSinceStartup) at the start of this frame.
    static double frameStartRealtime();
    // Engine only: brackets one fixed step.
    static void BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace engine
