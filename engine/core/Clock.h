#pragma once
// Clocks feed Time: RealClock reads the steady clock (a window), ManualClock advances a
// fixed step per frame (headless runs and tests, the same every time).
#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Called once at the start of each frame: seconds since the previous frame.
    virtual double NextFrame() = 0;
    // Seconds since the clock started (real time for Time::realtimeSinceStartup).
    virtual double Now() const = 0;
};

class RealClock : public Clock {
public:
    RealClock();
    double NextFrame() override;
    double Now() const override;

private:
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_;
};

class ManualClock : public Clock {
public:
    // step: seconds per frame (1/60 by default).
    explicit ManualClock(double step = 1.0 / 60.0) : step_(step) {}
    double NextFrame() override {
        now_ += step_;
        return step_;
    }
    double Now() const override { return now_; }
    void SetFrameStep(double seconds) { step_ = seconds; }
    double frameStep() const { return step_; }
    // Moves real time on without a frame (time passing while the game is not stepped).
    void Advance(double seconds) { now_ += seconds; }

private:
    double step_;
    double now_ = 0.0;
};

}  // namespace engine
