#pragma once
// PictureMetadata: the JSON beside a card's picture — {"imageCopyright": {"imageName",
// "author", "license", "url"}, "imageCenter": {x, y, z}, "scaleFactor": {x, y, z}}, each
// part optional (a missing coordinate reads 0). Wrong types and numbers that are no finite
// float are refused as a whole.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Types.h"
#include "game/content/CopyrightInfo.h"

namespace grovekeep {

struct PictureMetadata {
    // The metadata in `jsonText`; nullopt with the reason in `error` when it is not such JSON.
    static std::optional<PictureMetadata> Parse(std::string_view jsonText, std::string& error);

    CopyrightInfo imageCopyright;
    engine::Vector3 imageCenter{0.0f, 0.0f, 0.0f};
    engine::Vector3 scaleFactor{0.0f, 0.0f, 0.0f};
};

}  // namespace grovekeep
