#pragma once
// Screen: the drawable size in pixels and its density. The render backend sets them;
// headless runs keep the default 1280 x 720 at 96 dpi unless a test sets another.
#include "engine/core/Event.h"

namespace engine {

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Backend (and tests): the drawable size changed; raises resized when it did.
    static void SetSize(int width, int height, float dpi);
    // SleepTimeout::NeverSleep keeps the screen on while the game runs (holds off the
    // desktop's screensaver); SystemSetting lets the desktop blank it as it would.
    static int sleepTimeout();
    static void SetSleepTimeout(int value);

    static inline Event<> resized;
};

}  // namespace engine
