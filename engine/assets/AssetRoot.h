#pragma once
// Where the content pack lives: --data-dir when given, else the installed data folder
// (../share/<product folder> from the program's folder), else the build tree's assets/
// beside the program (a link to the source tree's, made by the build).
#include <filesystem>
#include <optional>

namespace engine {

struct AssetRootCandidates {
    std::optional<std::filesystem::path> dataDir;  // --data-dir
    std::filesystem::path installed;               // the installed data folder
    std::filesystem::path source;                  // assets/ of the source tree
};

// The first candidate in that order that exists (dataDir is taken even when missing, so a
// wrong --data-dir shows in the logs instead of silently loading other content).
std::filesystem::path ChooseAssetRoot(const AssetRootCandidates& candidates);
// Candidates for a program in `programFolder`: installed is
// programFolder/../share/<product folder>, source is programFolder/assets. Relative to the
// program, so an installed tree may move and no build path is compiled in.
AssetRootCandidates DefaultAssetRootCandidates(std::optional<std::filesystem::path> dataDir,
                                               const std::filesystem::path& programFolder);
// The folder of the running program (SDL_GetBasePath), empty when unknown.
std::filesystem::path ProgramFolder();

}  // namespace engine
