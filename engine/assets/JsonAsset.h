#pragma once
// JsonAsset: a parsed ".json" file.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace engine {

class JsonAsset : public Asset {
public:
    explicit JsonAsset(nlohmann::json json) : json_(std::move(json)) {}
    const nlohmann::json& json() const { return json_; }

    // Reads and parses a file; nullptr (with an error log naming the file) when it fails.
    static std::shared_ptr<JsonAsset> FromFile(const std::filesystem::path& file);

private:
    nlohmann::json json_;
};

}  // namespace engine
