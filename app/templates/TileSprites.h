#pragma once
// Sprites of the letter tiles and buttons: taken from the content pack, or drawn here when
// the pack lacks one (so a scene always has readable tiles).

#include <memory>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

namespace grovekeep {

// How a drawn stand-in tile looks.
struct TileDrawing {
    engine::Color fill{1, 1, 1, 1};
    engine::Color border{0.5f, 0.5f, 0.5f, 1};
    float cornerRadius = 0.22f;  // share of the side
    float borderWidth = 0.06f;   // share of the side
    bool round = false;          // a disc instead of a rounded square
    bool frost = false;          // speckles of ice inside
};

// The sprite at `resourcePath`, or a drawn one (cached per path) when it is missing; an
// empty path always draws.
std::shared_ptr<engine::Sprite> TileSprite(std::string_view resourcePath,
                                           const TileDrawing& drawing);

}  // namespace grovekeep
