/*
 * Gathers the possible asset folders, then picks one by priority.
 */
#include "engine/assets/AssetRoot.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Product.h"

namespace engine {

namespace fs = std::filesystem;

fs::path ChooseAssetRoot(const AssetRootCandidates& c) {
    std::error_code ec;
    if (c.dataDir) {
        if (!fs::is_directory(*c.dataDir, ec))
            Log::Error("--data-dir '{}' is not a folder", c.dataDir->string());
        return *c.dataDir;
    }
    if (!c.installed.empty() && fs::is_directory(c.installed, ec)) return c.installed;
    // Returned without a check, so the result may name a missing folder.
    return c.source;
}

AssetRootCandidates DefaultAssetRootCandidates(std::optional<fs::path> dataDir,
                                               fs::path builtForInstalled, fs::path source) {
    AssetRootCandidates c;
    c.dataDir = std::move(dataDir);
    std::error_code ec;
    // On Linux this link names the running program; if it cannot be read, the built-in path is
    // used.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Going up twice drops the program's name and its folder: /opt/x/bin/app leads to
    // /opt/x/share/<product folder>/assets.
    fs::path besideProgram =
        ec ? fs::path()
           : exe.parent_path().parent_path() / "share" / Product::identity().folder / "assets";
    if (!besideProgram.empty() && fs::is_directory(besideProgram, ec))
        c.installed = besideProgram;
    else
        c.installed = std::move(builtForInstalled);
    c.source = std::move(source);
    return c;
}

}  // namespace engine
