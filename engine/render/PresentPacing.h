#pragma once
// PresentPacing: whether presenting a frame waits for the display, measured rather than taken
// from the renderer's flag (SDL's software renderer and some X servers report vsync and
// return at once). A present that takes a quarter of a refresh interval or more waited; while
// most of the recent presents did not, the loop holds frames a refresh apart itself, so an
// animation draws at the display's rate instead of as fast as the processor allows.
#include <array>
#include <cstddef>

namespace engine {

class PresentPacing {
public:
    static constexpr double kDefaultHz = 60;  // when the display does not say
    static constexpr std::size_t kWindow = 16;

    // Records one present that took `seconds`, on a display of `hz` (0: unknown).
    void Record(double seconds, double hz);
    // Whether most of the recent presents waited for the display (false until one did).
    bool presentsWait() const;
    // Least seconds between frame starts: a refresh interval unless presents wait.
    double MinFrameInterval(double hz) const;
    static double Interval(double hz) { return 1.0 / (hz > 0 ? hz : kDefaultHz); }

private:
    std::array<bool, kWindow> waited_{};
    std::size_t next_ = 0, count_ = 0;
};

}  // namespace engine
