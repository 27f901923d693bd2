/*
 * Picks the folder content is read from. ProgramFolder gives the starting point,
 * DefaultAssetRootCandidates derives the candidates from it by path arithmetic alone, and
 * ChooseAssetRoot then tests them on disk.
 */
#include "engine/assets/AssetRoot.h"

#include <SDL.h>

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
    // Returned without a test, so the result may be a missing folder, or an empty path when the
    // program's folder is unknown.
    return c.source;
}

AssetRootCandidates DefaultAssetRootCandidates(std::optional<fs::path> dataDir,
                                               const fs::path& programFolder) {
    AssetRootCandidates c;
    c.dataDir = std::move(dataDir);
    if (!programFolder.empty()) {
        // "bin/" and "bin" alike: the folder's own name is dropped, not an empty last part.
        const fs::path folder = programFolder.lexically_normal();
        const fs::path bin = folder.has_filename() ? folder : folder.parent_path();
        // A program in "/opt/x/bin" gets "/opt/x/share/<folder>": the parent of bin, not bin
        // itself, is the base.
        c.installed = (bin.parent_path() / "share" / Product::identity().folder).lexically_normal();
        c.source = bin / "assets";
    }
    return c;
}

fs::path ProgramFolder() {
    char* base = SDL_GetBasePath();  // works before SDL_Init
    if (!base) return {};
    fs::path folder(base);
    SDL_free(base);
    return folder;
}

}  // namespace engine
