/*
 * Builds the program's folder paths from the environment and the product's folder name on each
 * call, without creating anything on disk.
 */
#include "engine/platform/XdgDirs.h"

#include <cstdlib>

#include "engine/platform/Product.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

const std::string& Folder() {
    return Product::identity().folder;
}

fs::path BaseDir(const char* variable, const char* fallbackUnderHome) {
    const char* xdg = std::getenv(variable);
    // With the folder game, XDG_CONFIG_HOME=/tmp/c gives /tmp/c/game, while a relative c is
    // ignored and gives $HOME/.config/game. Without HOME the path starts at the working folder.
    if (xdg && xdg[0] == '/') return fs::path(xdg);
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / fallbackUnderHome;
}

}  // namespace

fs::path XdgDirs::StateHome() {
    return BaseDir("XDG_STATE_HOME", ".local/state") / Folder();
}

fs::path XdgDirs::ConfigHome() {
    return BaseDir("XDG_CONFIG_HOME", ".config") / Folder();
}

fs::path XdgDirs::CacheHome() {
    return BaseDir("XDG_CACHE_HOME", ".cache") / Folder();
}

fs::path XdgDirs::DataHome() {
    return BaseDir("XDG_DATA_HOME", ".local/share") / Folder();
}

}  // namespace engine
