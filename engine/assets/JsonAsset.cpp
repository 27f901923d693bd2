/*
 * Reads a file, passes its bytes through TextAsset and parses the resulting text, with separate
 * errors for reading and parsing.
 */
#include "engine/assets/JsonAsset.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<JsonAsset> JsonAsset::FromFile(const std::filesystem::path& file) {
    std::string bytes;
    if (!ReadWholeFile(file, bytes)) {
        Log::Error("JsonAsset: cannot read '{}'", file.string());
        return nullptr;
    }
    TextAsset text(std::move(bytes));
    // With exceptions off, bad input comes back as a discarded value, hence the check below.
    nlohmann::json json = nlohmann::json::parse(text.text(), nullptr, false);
    if (json.is_discarded()) {
        Log::Error("JsonAsset: '{}' is not valid JSON", file.string());
        return nullptr;
    }
    return std::make_shared<JsonAsset>(std::move(json));
}

}  // namespace engine
