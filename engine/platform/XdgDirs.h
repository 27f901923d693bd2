#pragma once
// XdgDirs: the program's own folders under the XDG base directories. The folder name is the
// product's (set once by the program; "grovekeep" until then). A variable that is unset,
// empty or not an absolute path is ignored, as the XDG rules say.
#include <filesystem>
#include <string>

namespace engine {

class XdgDirs {
public:
    // The product's folder name inside each base directory.
    static void SetProductFolder(std::string name);
    static const std::string& productFolder();

    // $XDG_STATE_HOME/<product>, else $HOME/.local/state/<product>: logs, reports, caches.
    static std::filesystem::path StateHome();
    // $XDG_CONFIG_HOME/<product>, else $HOME/.config/<product>.
    static std::filesystem::path ConfigHome();
};

}  // namespace engine
