#pragma once
// Fades on SDL's software renderer: an opaque picture (or one colour) drawn at partial
// alpha, unscaled, over an opaque render texture. SDL's blitter modulates the alpha of
// every pixel with a division; as a mix of two opaque pictures it is a few integer
// operations per channel, done here on bands of rows (little memory, whole rows).
#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

class Crossfade {
public:
    // Mixes `source` (nullptr: the colour `rgb`, 0xRRGGBB) by alpha in [0, 1] into the
    // bound target `target` with its top-left corner at pixel (x, y), cut to the target.
    // With a source `rgb` tints it. False when it cannot (then nothing changed).
    static bool Run(SDL_Renderer* renderer, SDL_Texture* target, Texture* source, int x, int y,
                    float alpha, std::uint32_t rgb);
};

}  // namespace engine
