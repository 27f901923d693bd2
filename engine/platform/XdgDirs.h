#pragma once
// XdgDirs: the program's own folders under the XDG base directories, named by the product's
// folder (Product). A variable that is unset, empty or not an absolute path is ignored, as
// the XDG rules say.
#include <filesystem>
#include <string>

namespace engine {

class XdgDirs {
public:
    // $XDG_STATE_HOME/<product>, else $HOME/.local/state/<product>: logs, reports, caches.
    static std::filesystem::path StateHome();
    // $XDG_CONFIG_HOME/<product>, else $HOME/.config/<product>.
    static std::filesystem::path ConfigHome();
    // $XDG_DATA_HOME/<product>, else $HOME/.local/share/<product>.
    static std::filesystem::path DataHome();
};

}  // namespace engine
