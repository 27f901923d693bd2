/*
 * Keeps a ring of recent present timings and turns a majority vote over them into a frame
 * interval.
 */
#include "engine/render/PresentPacing.h"

#include <algorithm>

namespace engine {

void PresentPacing::Record(double seconds, double hz) {
    // At 60 Hz the threshold is about 4.17 ms.
    waited_[next_] = seconds >= Interval(hz) * 0.25;
    next_ = (next_ + 1) % kWindow;
    count_ = std::min(count_ + 1, kWindow);
}

bool PresentPacing::presentsWait() const {
    const auto n = static_cast<std::size_t>(
        std::count(waited_.begin(), waited_.begin() + static_cast<long>(count_), true));
    // A tie is not enough: 8 of 16 gives false, 9 gives true.
    return n > 0 && 2 * n > count_;
}

double PresentPacing::MinFrameInterval(double hz) const {
    return presentsWait() ? 0 : Interval(hz);
}

}  // namespace engine
