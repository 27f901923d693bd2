#pragma once
// SpriteMetadata: what the JSON beside a picture ("<name>.json") says about its sprite.
// Only {"border": [left, bottom, right, top]} in pixels is read (the 9-slice border); other
// keys are ignored. A file that is not a JSON object, or a border that is not four finite
// numbers within float range, is refused with a warning and no border is used.
#include <filesystem>
#include <string_view>

#include "engine/math/Types.h"

namespace engine {

class SpriteMetadata {
public:
    // The border in `text`; `name` names the file in the warning.
    static Vector4 ParseBorder(std::string_view text, std::string_view name);
    // The border of the sidecar of `picture`; no border when it has none.
    static Vector4 ReadBorder(const std::filesystem::path& picture);
};

}  // namespace engine
