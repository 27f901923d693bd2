#include "engine/platform/Screen.h"

#include <SDL.h>

#include "engine/core/ProcessState.h"

namespace engine {

namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& S() {
    static ScreenState state;
    return state;
}

// Restores the defaults without raising resized, and drops its handlers.
ProcessStateEntry g_reset{"Screen", ProcessLayer::Engine, [] {
                              S() = ScreenState{};
                              Screen::resized.Clear();
                          }};

}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
float Screen::dpi() {
    return S().dpi;
}

void Screen::SetSize(int width, int height, float dpi) {
    bool changed = width != S().width || height != S().height || dpi != S().dpi;
    S().width = width;
    S().height = height;
    S().dpi = dpi;
    // Raised after all three values are stored, so a handler reads the new ones; setting the same
    // values again raises nothing.
    if (changed) resized.Raise();
}

int Screen::sleepTimeout() {
    return S().sleepTimeout;
}
void Screen::SetSleepTimeout(int value) {
    S().sleepTimeout = value;
    // The desktop's screensaver and blanking, held off only while asked (SDL does nothing
    // before its video starts; the window reads the setting when it opens).
    if (value == SleepTimeout::NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace engine
