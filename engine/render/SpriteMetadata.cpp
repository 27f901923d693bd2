/*
 * Turns the JSON file beside a picture into the border of its sprite. ReadBorder derives the
 * sidecar's path from the picture's, reads the whole file and passes its text to ParseBorder,
 * which checks it and fills the vector. Where no usable border is found, the result is four zeros,
 * which Sprite::hasBorder() reports as no border.
 */
#include "engine/render/SpriteMetadata.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

namespace engine {

Vector4 SpriteMetadata::ParseBorder(std::string_view text, std::string_view name) {
    const Vector4 none{0, 0, 0, 0};
    // The `false` turns exceptions off: bad text gives a discarded value, which the next test
    // catches.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    // A broken sidecar changes how the picture is drawn (stretched without its border).
    if (json.is_discarded() || !json.is_object()) {
        Log::Warning("Sprite: ignoring {}: {}; the picture is drawn without its border", name,
                     json.is_discarded() ? "not JSON" : "not a JSON object");
        return none;
    }
    if (!json.contains("border")) return none;
    const auto& values = json["border"];
    if (!values.is_array() || values.size() != 4) {
        Log::Warning("Sprite: ignoring malformed {}", name);
        return none;
    }
    Vector4 border;
    for (int i = 0; i < 4; ++i) {
        const auto& v = values[static_cast<size_t>(i)];
        if (!v.is_number()) {
            border[i] = 0.f;
            continue;
        }
        // A double past float range does not convert; an overflowed literal reads as inf.
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            Log::Warning("Sprite: ignoring {}: border value {} is out of range", name, v.dump());
            return none;
        }
        // A negative width counts as 0: [-3, 2, 2, 2] gives (0, 2, 2, 2).
        border[i] = std::max(0.f, static_cast<float>(d));
    }
    return border;
}

Vector4 SpriteMetadata::ReadBorder(const std::filesystem::path& picture) {
    std::filesystem::path sidecar = picture;
    // "panel.png" and "panel.jpg" in one folder therefore share "panel.json".
    sidecar.replace_extension(".json");
    // With an error code the lookup does not throw; a missing sidecar is normal and logs nothing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(sidecar, ec)) return {0, 0, 0, 0};
    std::string text;
    if (!ReadWholeFile(sidecar, text)) return {0, 0, 0, 0};
    return ParseBorder(text, sidecar.string());
}

}  // namespace engine
