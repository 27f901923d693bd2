#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {
using namespace gfx;

namespace {
// The texture column and the rows of an upright quad at `s` (0 at edge a, 1 at edge b) of
// its screen width: rows are straight in screen space, the column is not (perspective).
UprightEdge EdgeAt(const UprightEdge& a, const UprightEdge& b, float s) {
    const float inverse = (1 - s) / a.w + s / b.w;
    const float u = ((1 - s) * a.u / a.w + s * b.u / b.w) / inverse;
    return {a.x + (b.x - a.x) * s, a.bottom + (b.bottom - a.bottom) * s,
            a.top + (b.top - a.top) * s, u, 1 / inverse};
}

constexpr int kUprightStrips = 16;  // mesh columns on GPU renderers
constexpr int kStripPixels = 8;     // software renderer: most columns per strip copy
constexpr int kBandRows = 64;       // and rows per band

// The software renderer's form: nearest-texel copies of narrow upright strips, clipped to
// the target by hand (SDL would stretch an overhanging copy through a scratch surface).
// The picture's columns must run left to right (a copy cannot mirror).
void DrawUprightColumns(Texture* texture, SDL_Texture* sdl, const UprightEdge& a,
                        const UprightEdge& b, Color tint, BlendMode blend) {
    SDL_Renderer* renderer = Renderer();
    const TargetState target = Current();
    const float kx = target.pixels.x / target.view.x, ky = target.pixels.y / target.view.y;
    const float left = a.x * kx, right = b.x * kx;
    const int tw = texture->width(), th = texture->height();
    const int first = std::max(0, static_cast<int>(std::floor(left)));
    const int last =
        std::min(static_cast<int>(target.pixels.x), static_cast<int>(std::ceil(right)));
    const float height = target.pixels.y;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(sdl, &scale);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(sdl, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(sdl, Channel(tint.a));
    const bool opaque = texture->opaque() && tint.a >= 1 && blend != BlendMode::Additive;
    SDL_SetTextureBlendMode(sdl, opaque ? SDL_BLENDMODE_NONE : ToSdl(blend));
    // Narrow strips, each stretched from its texture columns; copied band by band of rows
    // so that a band's rows of both pictures stay in the cache and the TLB (a strip copied
    // down the whole height touches a new page on every row and is several times slower).
    auto& strips = State().strips;
    strips.clear();
    // A strip's top and bottom are flat: strips are narrow enough that the slanted outline
    // steps at most a pixel between them (a steep, far face goes column by column).
    const float slope = std::max(std::abs(b.top - a.top), std::abs(b.bottom - a.bottom)) * ky /
                        std::max(1e-3f, right - left);
    const int stripPixels =
        std::clamp(static_cast<int>(1 / std::max(slope, 1e-3f)), 1, kStripPixels);
    for (int column = first; column < last; column += stripPixels) {
        const int end = std::min(last, column + stripPixels);
        const float c0 = std::max(left, static_cast<float>(column));
        const float c1 = std::min(right, static_cast<float>(end));
        if (c1 <= c0) continue;
        const UprightEdge e0 = EdgeAt(a, b, (c0 - left) / (right - left));
        const UprightEdge e1 = EdgeAt(a, b, (c1 - left) / (right - left));
        const UprightEdge e = EdgeAt(a, b, ((c0 + c1) * 0.5f - left) / (right - left));
        // Rows from the top of the target: the picture's top row first.
        const float top = height - e.top * ky, bottom = height - e.bottom * ky;
        const int y0 = std::max(0, static_cast<int>(std::lround(top)));
        const int y1 = std::min(static_cast<int>(height), static_cast<int>(std::lround(bottom)));
        if (y1 <= y0 || bottom <= top) continue;
        const int u0 = std::clamp(static_cast<int>(e0.u * tw), 0, tw - 1);
        const int u1 = std::clamp(static_cast<int>(std::ceil(e1.u * tw)), u0 + 1, tw);
        strips.push_back({column, end - column, u0, u1, top, th / (bottom - top), y0, y1});
    }
    for (int band = 0; band < static_cast<int>(height); band += kBandRows) {
        for (const UprightStrip& strip : strips) {
            const int y0 = std::max(band, strip.y0), y1 = std::min(band + kBandRows, strip.y1);
            if (y1 <= y0) continue;
            const int v0 =
                std::clamp(static_cast<int>((y0 - strip.top) * strip.texelsPerRow), 0, th - 1);
            const int v1 = std::clamp(
                static_cast<int>(std::lround((y1 - strip.top) * strip.texelsPerRow)), v0 + 1, th);
            const SDL_Rect src{strip.u0, v0, strip.u1 - strip.u0, v1 - v0};
            const SDL_Rect dst{strip.x, y0, strip.width, y1 - y0};
            SDL_RenderCopy(renderer, sdl, &src, &dst);
        }
    }
    SDL_SetTextureScaleMode(sdl, scale);
    SDL_SetTextureColorMod(sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdl, 255);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    ++State().drawCalls;
}
}  // namespace

void Graphics::DrawUprightQuad(Texture* texture, const UprightEdge& a, const UprightEdge& b,
                               Color tint, BlendMode blend) {
    if (a.x == b.x || a.w <= 0 || b.w <= 0) return;
    if (a.x > b.x) return DrawUprightQuad(texture, b, a, tint, blend);
    SDL_Renderer* renderer = Renderer();
    if (!renderer) return;
    if (!texture) texture = Texture::white().get();
    SDL_Texture* sdl = texture->sdlTexture();
    const TargetState target = Current();
    if (!sdl || !target.usable || target.view.x <= 0 || target.view.y <= 0) return;
    const RenderBackend* backend = RenderBackend::Current();
    if (backend && !backend->caps().accelerated && a.u <= b.u) {
        PrepareDraw();
        NoteDrawn(false, blend == BlendMode::Opaque && !(texture->opaque() && tint.a >= 1));
        DrawUprightColumns(texture, sdl, a, b, tint, blend);
        return;
    }
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve((kUprightStrips + 1) * 2);
    for (int i = 0; i <= kUprightStrips; ++i) {
        const UprightEdge e = EdgeAt(a, b, static_cast<float>(i) / kUprightStrips);
        vertices.push_back({{e.x, e.bottom}, tint, {e.u, 0}});
        vertices.push_back({{e.x, e.top}, tint, {e.u, 1}});
    }
    for (int i = 0; i < kUprightStrips; ++i) {
        const int k = 2 * i;
        indices.insert(indices.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
    }
    DrawMesh(texture, vertices, indices, blend);
}

}  // namespace engine
