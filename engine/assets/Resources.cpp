/*
 * Turns resource paths into shared assets and keeps them in one cache keyed by type and normalised
 * path. A load normalises the path, asks the cache, lets FindFile try the type's extensions under
 * the root, runs the type's loader and stores the result. Loading a folder collects the paths
 * first and sends each through that same route. Failed loads are not stored, so the next request
 * searches the disk again. The root, loaders and cache share one state object that has no lock.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Unicode.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<Asset>(const fs::path&, std::string_view)> load;
};

// The type is part of the cache key, so one ".json" file loaded as TextAsset and as JsonAsset
// gives two independent entries.
struct ResourcesState {
    fs::path root;
    std::map<std::type_index, LoaderEntry> loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;

    ResourcesState() {
        loaders.emplace(std::type_index(typeid(TextAsset)),
                        LoaderEntry{{".txt", ".json", ".csv", ".tsv", ".xml", ".bytes", ".md"},
                                    [](const fs::path& f, std::string_view) {
                                        return TextAsset::FromFile(f);
                                    }});
        loaders.emplace(std::type_index(typeid(JsonAsset)),
                        LoaderEntry{{".json"}, [](const fs::path& f, std::string_view) {
                                        return JsonAsset::FromFile(f);
                                    }});
    }
};

// Built on the first call, so a static initialiser in another source file can register a loader
// whatever the initialisation order.
ResourcesState& S() {
    static ResourcesState state;
    return state;
}

// A reset empties the cache alone; the root and the registered loaders stay as they were.
ProcessStateEntry g_reset{"Resources", ProcessLayer::Engine, [] { S().cache.clear(); }};

// True when file, with symlinks resolved, lies inside root.
bool InsideRoot(const fs::path& file) {
    std::error_code ec;
    // The root is resolved too: if it is itself a symlink, the resolved file would otherwise never
    // start with it.
    fs::path root = fs::weakly_canonical(S().root, ec);
    if (ec) return false;
    fs::path real = fs::weakly_canonical(file, ec);
    if (ec) return false;
    // Compares whole path components, not characters, so "/data/assets2/a.png" does not count as
    // inside "/data/assets". Reaching the end of root means every one of its components matched.
    auto [r, f] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return r == root.end();
}

std::string BaseName(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// Replaces the type's whole entry, extensions included. Assets already cached for the type stay
// cached and are not reloaded.
void Resources::RegisterUntyped(std::type_index type, std::vector<std::string> extensions,
                                UntypedLoader loader) {
    S().loaders[type] = LoaderEntry{std::move(extensions), std::move(loader)};
}

// Splits on both separators and refuses a component that is exactly "..", so "a..b" passes. An
// empty path passes as well, because for LoadAll it means the root; callers that need a file test
// for empty themselves.
bool Resources::IsSafePath(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return false;
    if (!path.empty() && (path.front() == '/' || path.front() == '\\')) return false;
    size_t start = 0;
    // The bound is inclusive because a trailing slash leaves start equal to the size: "a/" has
    // size 2 and ends with an empty part at 2.
    while (start <= path.size()) {
        size_t slash = path.find_first_of("/\\", start);
        std::string_view part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

namespace {

// `text` in Unicode normal form C; unchanged when it is not valid UTF-8.
std::string Nfc(std::string_view text) {
    return Unicode::Nfc(text).value_or(std::string(text));
}

// The file in `dir` whose name is `name` once both are in normal form C: content made on
// another system may spell "Й" as "И" and a combining breve.
fs::path FindNormalised(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return {};
    for (auto entry = fs::directory_iterator(dir, ec); !ec && entry != fs::directory_iterator();
         entry.increment(ec)) {
        // Only the entry's side is converted here, so the caller must pass a name already in form
        // C. The path returned keeps the spelling on disk, which is the one that opens.
        if (Nfc(entry->path().filename().string()) == name) return entry->path();
    }
    return {};
}

}  // namespace

// An empty result stands for a refused path, a missing loader or no matching file. The last is not
// logged here, since LoadUntyped decides whether it deserves a warning.
fs::path Resources::FindFile(std::type_index type, std::string_view path, bool log) {
    if (path.empty() || !IsSafePath(path)) {
        if (log) Log::Error("Resources: refused path '{}' (absolute, '..' or empty)", path);
        return {};
    }
    auto it = S().loaders.find(type);
    if (it == S().loaders.end()) {
        if (log) Log::Error("Resources: no loader registered for '{}' ({})", path, type.name());
        return {};
    }
    // The order of extensions decides between files sharing a stem: with "a.txt" and "a.json"
    // present, a TextAsset at "a" comes from "a.txt".
    for (const auto& ext : it->second.extensions) {
        fs::path candidate = S().root / fs::path(std::string(path) + ext);
        std::error_code ec;
        // The exact name is tried first; the folder is scanned only after a miss, as that reads
        // its entries one by one.
        if (!fs::is_regular_file(candidate, ec)) {
            candidate = FindNormalised(candidate.parent_path(), Nfc(candidate.filename().string()));
            if (candidate.empty() || !fs::is_regular_file(candidate, ec)) continue;
        }
        // IsSafePath sees only the text of the path, so a symlink leading out of the root has to
        // be caught here, on the file found. It ends the search instead of trying the next
        // extension.
        if (!InsideRoot(candidate)) {
            if (log) Log::Error("Resources: refused '{}': it leads outside the asset root", path);
            return {};
        }
        return candidate;
    }
    return {};
}

std::shared_ptr<Asset> Resources::LoadUntyped(std::type_index type, std::string_view rawPath,
                                              bool warnMissing) {
    // Paths are compared in normal form C, however the caller or the file system spells them.
    const std::string normalised = Nfc(rawPath);
    const std::string_view path = normalised;
    auto key = std::make_pair(type, std::string(path));
    // A hit returns before the path check; entries are stored only after that check has passed.
    if (auto it = S().cache.find(key); it != S().cache.end()) return it->second;
    if (path.empty() || !IsSafePath(path)) {
        Log::Error("Resources: refused path '{}' (absolute, '..' or empty)", path);
        return nullptr;
    }
    fs::path file = FindFile(type, path, true);
    if (file.empty()) {
        if (warnMissing) Log::Warning("Resources: '{}' not found", path);
        return nullptr;
    }
    // at() finds its entry, because FindFile returns a file only for a type that has a loader.
    std::shared_ptr<Asset> asset = S().loaders.at(type).load(file, path);
    if (!asset) return nullptr;
    asset->resourcePath_ = std::string(path);
    // A name set by the loader wins; otherwise "Images/hedgehog" gives "hedgehog".
    if (asset->name_.empty()) asset->name_ = BaseName(path);
    S().cache[key] = asset;
    return asset;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAllUntyped(std::type_index type,
                                                              std::string_view folder) {
    std::vector<std::shared_ptr<Asset>> out;
    if (!IsSafePath(folder)) {
        Log::Error("Resources: refused folder '{}' (absolute or '..')", folder);
        return out;
    }
    auto it = S().loaders.find(type);
    if (it == S().loaders.end()) {
        Log::Error("Resources: no loader registered for folder '{}' ({})", folder, type.name());
        return out;
    }
    fs::path dir = S().root / fs::path(std::string(folder));
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    // The set both sorts and removes duplicates: "a.txt" and "a.json" both become "a", which
    // yields one TextAsset, not two.
    std::set<std::string> paths;
    const auto& exts = it->second.extensions;
    for (auto entry = fs::recursive_directory_iterator(dir, ec);
         !ec && entry != fs::recursive_directory_iterator(); entry.increment(ec)) {
        if (!entry->is_regular_file(ec)) continue;
        std::string ext = entry->path().extension().string();
        if (std::find(exts.begin(), exts.end(), ext) == exts.end()) continue;
        fs::path rel = fs::relative(entry->path(), S().root, ec);
        // The increment sets or clears ec anew, so an error here skips this entry without ending
        // the walk.
        if (ec) continue;
        rel.replace_extension();
        paths.insert(Nfc(rel.generic_string()));
    }
    // Loading starts after the walk is over. Assets that fail to load are left out, so the result
    // may be shorter than the list of paths.
    for (const auto& p : paths)
        if (auto a = LoadUntyped(type, p, false)) out.push_back(std::move(a));
    return out;
}

// Walks the whole cache because the entries are keyed by path, not by asset.
void Resources::Unload(const std::shared_ptr<Asset>& asset) {
    if (!asset) return;
    auto& cache = S().cache;
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second == asset)
            it = cache.erase(it);
        else
            ++it;
    }
}

void Resources::UnloadUnusedAssets() {
    auto& cache = S().cache;
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 means the cache is the sole holder. There is a single pass, so an asset
        // held by another cached asset that is dropped later in the walk stays until the next
        // call.
        if (it->second.use_count() == 1)
            it = cache.erase(it);
        else
            ++it;
    }
}

size_t Resources::cachedCount() {
    return S().cache.size();
}

void Resources::SetRoot(fs::path root) {
    S().root = std::move(root);
    // Keys are relative to the root, so old entries would answer for files of the new one.
    S().cache.clear();
}

const fs::path& Resources::root() {
    return S().root;
}

}  // namespace engine
