#pragma once
// Resources: loads assets by resource path — UTF-8, '/'-separated, without extension,
// relative to the asset root ("Images/hedgehog" -> <root>/Images/hedgehog.png). A loaded
// asset stays cached (the same pointer) until Unload or UnloadUnusedAssets. A path that is
// absolute or has a ".." component is refused with an error log: nothing outside the asset
// root is ever read. Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class Resources {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file,
                                                    std::string_view resourcePath)>;

    // Registers how to load a T from files with these extensions (".png", tried in order).
    // Registrations survive ProcessState::ResetAll. A second one for T replaces the first.
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
        RegisterUntyped(
            typeid(T), std::move(extensions),
            [loader = std::move(loader)](const std::filesystem::path& f, std::string_view p) {
                return std::static_pointer_cast<Asset>(loader(f, p));
            });
    }
    // The asset at path, or nullptr (a warning) when missing, unsafe or unreadable.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadUntyped(typeid(T), path, true));
    }
    // Every T in folder and below, sorted by resource path ("" is the root).
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadAllUntyped(typeid(T), folder))
            out.push_back(std::static_pointer_cast<T>(a));
        return out;
    }
    // True when a file for a T exists at path (no log when it does not).
    template <class T>
    static bool Exists(std::string_view path) {
        return !FindFile(typeid(T), path, false).empty();
    }
    // Drops asset from the cache (holders keep their pointer).
    static void Unload(const std::shared_ptr<Asset>& asset);
    // Drops every cached asset nobody else holds.
    static void UnloadUnusedAssets();
    // Number of cached assets.
    static size_t cachedCount();

    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& root();
    // True when path is a safe resource path (not absolute, no "..", no NUL).
    static bool IsSafePath(std::string_view path);

    // The file a T at path would be loaded from; empty when none (or unsafe, logged if asked).
    static std::filesystem::path FindFile(std::type_index type, std::string_view path, bool log);

private:
    using UntypedLoader =
        std::function<std::shared_ptr<Asset>(const std::filesystem::path&, std::string_view)>;
    static void RegisterUntyped(std::type_index type, std::vector<std::string> extensions,
                                UntypedLoader loader);
    static std::shared_ptr<Asset> LoadUntyped(std::type_index type, std::string_view path,
                                              bool warnMissing);
    static std::vector<std::shared_ptr<Asset>> LoadAllUntyped(std::type_index type,
                                                              std::string_view folder);
};

}  // namespace engine
