#pragma once
// DisplayLoss: the display a window lives on can go away under it: the X server ends, its
// connection breaks, SDL loses the renderer's device, or the display's session asks every
// program to quit (SDL_QUIT with no window closed). The game then ends as cleanly as it
// can, never at once with nothing saved (Xlib's own answer to a broken connection) nor
// spinning on a window that is gone: a line says why, the preferences are saved and the
// exit status is kExitStatus.
#include <functional>
#include <string_view>

namespace engine {

class DisplayLoss {
public:
    static constexpr int kExitStatus = 1;

    // After SDL opened a window on X11: a broken X connection ends the program through End
    // instead of Xlib's default (exit at once). Nothing on other drivers.
    static void Watch();
    // The display is gone but the program can still run its normal exit: logs why and asks
    // the engine to quit; the exit status becomes kExitStatus.
    static void Report(std::string_view why);
    // The display is gone and nothing may touch it again: logs why, runs the final saves
    // (the preferences register theirs) and ends the process with kExitStatus at once.
    [[noreturn]] static void End(std::string_view why);
    // Adds a save that End runs; it must not touch the display. Registrations stay.
    static void AddFinalSave(std::function<void()> save);
    // Report was called in this run.
    static bool reported();
};

}  // namespace engine
