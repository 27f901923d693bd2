#pragma once
// XdgDirs: the program's own folders under the XDG base directories, named by the product's
// folder (Product). A variable that is unset, empty or not an absolute path is ignored, as
// the XDG rules say.
#include <filesystem>
#include <string>

namespace engine {

class XdgDirs {
public:
    // $XDG_STATE_HOME/<product>, else $HOME/.local/state/<product>: logs and reports.
    static std::filesystem::path StateHome();
    // $XDG_CONFIG_HOME/<product>, else $HOME/.config/<product>.
    static std::filesystem::path ConfigHome();
    // $XDG_CACHE_HOME/<product>, else $HOME/.cache/<product>: what may be deleted at will.
    static std::filesystem::path CacheHome();
    // $XDG_DATA_HOME/<product>, else $HOME/.local/share/<product>.
    static std::filesystem::path DataHome();
};

}  // namespace engine
