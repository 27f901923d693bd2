/*
 * Measures time on the steady clock, which never runs backwards, so neither result can be
 * negative.
 */
#include "engine/core/Clock.h"

namespace engine {

// The first NextFrame counts from construction, as last_ begins equal to start_.
RealClock::RealClock() : start_(std::chrono::steady_clock::now()), last_(start_) {}

double RealClock::NextFrame() {
    auto now = std::chrono::steady_clock::now();
    double dt = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return dt;
}

double RealClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace engine
