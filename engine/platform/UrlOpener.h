#pragma once
// UrlOpener: opens a link with xdg-open, started by posix_spawn with the link as its one
// argument (never through a shell). Only http, https, mailto and market links without
// control characters are opened; anything else is refused with an error log.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    // Starts a program; argv[0] is the program. True when it was started.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

    // The scheme is one of http, https, mailto, market and no byte is a control character.
    static bool IsAllowed(std::string_view url);
    // Opens an allowed url through `spawner` (posix_spawn when empty); headless runs log it
    // and open nothing. True when the opener was started.
    static bool Open(std::string_view url, const Spawner& spawner, bool headless);
    // Starts argv[0] (looked up on PATH) with argv, detached and reaped when it ends.
    static bool SpawnDetached(const std::vector<std::string>& argv);
};

}  // namespace engine
