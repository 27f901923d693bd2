/*
 * Mixes a picture, or a plain colour when there is no source, over a target texture on the CPU.
 * The covered area is clipped to the target and handled in bands: read the target's pixels, fetch
 * the matching source pixels, tint, mix, write back. The target must already be the renderer's
 * current render target, since the first read takes whatever is bound.
 */
#include "engine/render/Crossfade.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/PixelMix.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Bounds the two pixel buffers: 150 covered rows go as bands of 64, 64 and 22.
constexpr int kBandRows = 64;

// Channels of an ARGB pixel times a 0xRRGGBB tint.
inline std::uint32_t Tint(std::uint32_t p, std::uint32_t rgb) {
    // A tint of 255 keeps a channel and 128 turns 200 into 100. Alpha is dropped, so the caller
    // sets it again.
    const std::uint32_t r = ((p >> 16) & 255) * ((rgb >> 16) & 255) / 255;
    const std::uint32_t g = ((p >> 8) & 255) * ((rgb >> 8) & 255) / 255;
    const std::uint32_t b = (p & 255) * (rgb & 255) / 255;
    return (r << 16) | (g << 8) | b;
}

}  // namespace

bool Crossfade::Run(SDL_Renderer* renderer, SDL_Texture* target, Texture* source, int x, int y,
                    float alpha, std::uint32_t rgb) {
    int tw = 0, th = 0;
    if (!target || SDL_QueryTexture(target, nullptr, nullptr, &tw, &th) != 0) return false;
    const int sw = source ? source->width() : tw, sh = source ? source->height() : th;
    // The part of the target the picture covers, and where it starts in the picture.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // A 300 wide picture at x = -100 on an 800 wide target covers columns 0 to 199, and its own
    // columns start at 100 (x0 - x).
    const int x1 = std::min(tw, x + sw), y1 = std::min(th, y + sh);
    if (x1 <= x0 || y1 <= y0) return true;  // nothing of it lands on the target
    auto* rt = dynamic_cast<RenderTexture*>(source);
    const SDL_Surface* cpu = source && !rt ? source->pixelSurface() : nullptr;
    if (source && !rt && (!cpu || cpu->format->format != SDL_PIXELFORMAT_ARGB8888)) return false;
    const std::uint32_t weight = MixWeight(alpha);
    const int w = x1 - x0;
    const std::uint32_t colour = 0xff000000u | (rgb & 0xffffffu);
    std::vector<std::uint32_t> under(static_cast<size_t>(w) * kBandRows),
        over(static_cast<size_t>(w) * kBandRows, colour);
    for (int band = y0; band < y1; band += kBandRows) {
        const int rows = std::min(kBandRows, y1 - band);
        const SDL_Rect region{x0, band, w, rows};
        if (SDL_RenderReadPixels(renderer, &region, SDL_PIXELFORMAT_ARGB8888, under.data(),
                                 w * 4) != 0)
            return false;
        if (rt) {
            const SDL_Rect from{x0 - x, band - y, w, rows};
            SDL_SetRenderTarget(renderer, rt->sdlTexture());
            const int rc =
                SDL_RenderReadPixels(renderer, &from, SDL_PIXELFORMAT_ARGB8888, over.data(), w * 4);
            // Bound again before the result is checked, so the next band reads the target and a
            // failed read does not leave the source bound.
            SDL_SetRenderTarget(renderer, target);
            if (rc != 0) return false;
        } else if (cpu) {
            // Kept in ARGB8888 already: rows are copied as they are.
            for (int r = 0; r < rows; ++r)
                std::memcpy(&over[static_cast<size_t>(r) * w],
                            static_cast<const std::uint8_t*>(cpu->pixels) +
                                static_cast<size_t>(band - y + r) * cpu->pitch +
                                static_cast<size_t>(x0 - x) * 4,
                            static_cast<size_t>(w) * 4);
        }
        const size_t n = static_cast<size_t>(w) * rows;
        // Without a source the buffer already holds the colour; tinting it would apply the colour
        // twice.
        if (source && (rgb & 0xffffffu) != 0xffffffu)
            for (size_t i = 0; i < n; ++i) over[i] = 0xff000000u | Tint(over[i], rgb);
        MixPixels(under.data(), over.data(), under.data(), n, weight);
        if (SDL_UpdateTexture(target, &region, under.data(), w * 4) != 0) return false;
    }
    return true;
}

}  // namespace engine
