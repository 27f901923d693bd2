#include "engine/platform/XdgDirs.h"

#include <cstdlib>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string& Product() {
    static std::string product = "grovekeep";
    return product;
}

fs::path BaseDir(const char* variable, const char* fallbackUnderHome) {
    const char* xdg = std::getenv(variable);
    if (xdg && xdg[0] == '/') return fs::path(xdg);
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / fallbackUnderHome;
}

}  // namespace

void XdgDirs::SetProductFolder(std::string name) {
    if (!name.empty()) Product() = std::move(name);
}

const std::string& XdgDirs::productFolder() {
    return Product();
}

fs::path XdgDirs::StateHome() {
    return BaseDir("XDG_STATE_HOME", ".local/state") / Product();
}

fs::path XdgDirs::ConfigHome() {
    return BaseDir("XDG_CONFIG_HOME", ".config") / Product();
}

}  // namespace engine
