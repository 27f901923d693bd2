#include "engine/render/Crossfade.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Scratch {
    std::vector<std::uint32_t> target, source;
    std::vector<std::uint8_t> rgba;
};

Scratch& S() {
    static Scratch scratch;
    return scratch;
}

// The pixels of `source` in ARGB8888; the renderer's target is `bound` again afterwards.
bool SourcePixels(SDL_Renderer* renderer, SDL_Texture* bound, Texture& source, int w, int h,
                  std::vector<std::uint32_t>& out) {
    out.resize(static_cast<size_t>(w) * h);
    if (dynamic_cast<RenderTexture*>(&source)) {
        SDL_SetRenderTarget(renderer, source.sdlTexture());
        const int rc =
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
        SDL_SetRenderTarget(renderer, bound);
        return rc == 0;
    }
    auto& rgba = S().rgba;
    if (!source.ReadPixels(rgba)) return false;
    return SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ABGR8888, rgba.data(), w * 4,
                             SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4) == 0;
}

}  // namespace

bool Crossfade::Run(SDL_Renderer* renderer, SDL_Texture* target, Texture& source, float alpha) {
    int w = 0, h = 0;
    if (!target || SDL_QueryTexture(target, nullptr, nullptr, &w, &h) != 0) return false;
    if (w != source.width() || h != source.height() || w <= 0 || h <= 0) return false;
    auto& s = S();
    s.target.resize(static_cast<size_t>(w) * h);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s.target.data(), w * 4) !=
        0)
        return false;
    if (!SourcePixels(renderer, target, source, w, h, s.source)) return false;
    // What SDL's blend gives for opaque pixels, src * a + dst * (1 - a), with a in 256ths
    // so that red and blue mix side by side in one word.
    const std::uint32_t a = static_cast<std::uint32_t>(std::clamp(alpha, 0.f, 1.f) * 256.f + 0.5f);
    const std::uint32_t keep = 256 - a;
    std::uint32_t* dst = s.target.data();
    const std::uint32_t* src = s.source.data();
    const size_t n = s.target.size();
    for (size_t i = 0; i < n; ++i) {
        const std::uint32_t d = dst[i], p = src[i];
        const std::uint32_t rb = ((p & 0xff00ffu) * a + (d & 0xff00ffu) * keep) >> 8;
        const std::uint32_t g = ((p & 0xff00u) * a + (d & 0xff00u) * keep) >> 8;
        dst[i] = 0xff000000u | (rb & 0xff00ffu) | (g & 0xff00u);
    }
    return SDL_UpdateTexture(target, nullptr, s.target.data(), w * 4) == 0;
}

}  // namespace engine
