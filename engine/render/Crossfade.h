#pragma once
// A crossfade on SDL's software renderer: an opaque picture drawn at partial alpha over
// the whole of an opaque render texture of its size. SDL's blitter modulates the alpha of
// every pixel with a division; as a mix of two opaque pictures it is a few integer
// operations per channel, done here on whole rows.
#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

class Crossfade {
public:
    // Mixes `source` into `target` (bound as the renderer's target, the same size) by
    // alpha in [0, 1]; false when it cannot (then nothing changed).
    static bool Run(SDL_Renderer* renderer, SDL_Texture* target, Texture& source, float alpha);
};

}  // namespace engine
