/*
 * Supplies a sprite for a resource path, preferring the loaded resource and otherwise painting a
 * tile pixel by pixel. Painting measures each pixel's distance to the tile's edge and derives both
 * the soft outline and the border from it. Painted sprites stay in a map for the life of the
 * process, so a path is painted once.
 */
#include "app/templates/TileSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace grovekeep {

namespace {

constexpr int kSide = 128;  // pixels of a drawn tile

std::shared_ptr<engine::Sprite> Draw(const TileDrawing& d) {
    std::vector<std::uint8_t> rgba(kSide * kSide * 4, 0);
    const float r = d.round ? kSide * 0.5f : kSide * d.cornerRadius;
    const float bw = kSide * d.borderWidth;
    // The same specks on every run (a fixed seed, apart from the game's engine::Random).
    std::linear_congruential_engine<std::uint32_t, 1103515245u, 12345u, 0u> speckles(12345u);
    // Takes 15 of the upper bits, because the low bits of a power-of-two modulus generator repeat
    // quickly; the result runs from 0 to 1 inclusive.
    auto rnd = [&speckles] { return static_cast<float>((speckles() >> 16) & 0x7fff) / 32767.0f; };
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Signed distance to a rounded square (negative inside).
            float px = std::abs(x + 0.5f - kSide * 0.5f) - (kSide * 0.5f - r);
            float py = std::abs(y + 0.5f - kSide * 0.5f) - (kSide * 0.5f - r);
            float outside = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) +
                            std::min(std::max(px, py), 0.0f) - r;
            // Fades the edge over one pixel: distance -0.5 gives full coverage, 0 gives half, and
            // 0.5 gives none.
            float coverage = std::clamp(0.5f - outside, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            // 1 in the fill, 0 in the border: with the default 7.68 pixel border, a distance of -3
            // clamps to 0 and -20 to 1.
            float toBorder = std::clamp(-outside - bw + 0.5f, 0.0f, 1.0f);
            engine::Color c = engine::Color::Lerp(d.border, d.fill, toBorder);
            if (d.frost && rnd() < 0.08f) c = engine::Color::Lerp(c, engine::Color::white(), 0.7f);
            size_t o = (static_cast<size_t>(y) * kSide + x) * 4;
            rgba[o] = static_cast<std::uint8_t>(c.r * 255);
            rgba[o + 1] = static_cast<std::uint8_t>(c.g * 255);
            rgba[o + 2] = static_cast<std::uint8_t>(c.b * 255);
            rgba[o + 3] = static_cast<std::uint8_t>(c.a * coverage * 255);
        }
    }
    auto texture = engine::Texture::FromPixels(kSide, kSide, rgba);
    // Nine-slice margins hold the corner and border, 28.16 + 7.68 = 35.84 pixels by default, so
    // stretching leaves the corners undistorted.
    const float b = r + bw;
    return engine::Sprite::Create(texture, {0, 0, kSide, kSide}, {0.5f, 0.5f}, {b, b, b, b});
}

}  // namespace

std::shared_ptr<engine::Sprite> TileSprite(std::string_view resourcePath,
                                           const TileDrawing& drawing) {
    if (!resourcePath.empty() && engine::Resources::Exists<engine::Sprite>(resourcePath)) {
        if (auto sprite = engine::Resources::Load<engine::Sprite>(resourcePath)) return sprite;
    }
    // The transparent comparator lets find take the string_view without building a string.
    static std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> drawn;
    auto it = drawn.find(resourcePath);
    if (it != drawn.end()) return it->second;
    auto sprite = Draw(drawing);
    drawn.emplace(std::string(resourcePath), sprite);
    return sprite;
}

}  // namespace grovekeep
