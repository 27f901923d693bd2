#pragma once
// The local month (1..12) the seasonal decorations ask; tests may pretend another.

namespace grovekeep {

class SeasonalObject {
public:
    // The device's local month now, or the pretended one.
    static int LocalMonth();
    // 1..12 pretends that month; 0 goes back to the clock.
    static void PretendMonthForTest(int month);
};

}  // namespace grovekeep
