#pragma once
// Where the content pack lives: --data-dir when given, else the installed data folder
// (<prefix>/share/<product folder>/assets beside the program), else assets/ of the source tree.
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
// Candidates of this build: the installed folder is found from the program's location
// (../share/<product folder>/assets), else `builtForInstalled` (the install prefix's);
// `source` is the source tree's assets/.
AssetRootCandidates DefaultAssetRootCandidates(std::optional<std::filesystem::path> dataDir,
                                               std::filesystem::path builtForInstalled,
                                               std::filesystem::path source);

}  // namespace engine
