#pragma once
// UrlOpener: opens a link with xdg-open, started by posix_spawn with the link as its one
// argument (never through a shell). Only http, https, mailto, market and appstream (the
// desktop's software centre) links without control characters are opened; anything else is
// refused with an error log. Whether the link was really opened (xdg-open ended with 0) is
// told afterwards, on the main thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    // Starts a program; argv[0] is the program. True when it was started.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

    // Told once, on the main thread (MainThread::Post), whether the link was opened.
    using Done = std::function<void(bool opened)>;

    // The scheme is one of http, https, mailto, market, appstream and no byte is a control
    // character.
    static bool IsAllowed(std::string_view url);
    // Opens an allowed url through `spawner` (posix_spawn when empty); headless runs log it
    // and open nothing. True when the opener was started. `done` hears false for a refused
    // link, a headless run, an opener that could not start or that ended with another
    // status than 0 (no handler, the browser refused), true when it ended with 0 (a spawner
    // answers for itself).
    static bool Open(std::string_view url, const Spawner& spawner, bool headless, Done done = {});
    // Starts argv[0] (looked up on PATH) with argv, detached and reaped when it ends;
    // `ended`, when given, hears on the main thread whether it ended with status 0.
    static bool SpawnDetached(const std::vector<std::string>& argv, Done ended = {});
};

}  // namespace engine
