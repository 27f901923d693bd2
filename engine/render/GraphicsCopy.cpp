#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Crossfade.h"
#include "engine/render/DeferredFade.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScaledCopyCache.h"
#include "engine/render/Texture.h"

namespace engine {
using namespace gfx;
namespace {
// A quad that SDL's copy path can draw: where its texels come from, where they land on
// the current target, and how the copy meets that target.
struct CopyPlan {
    Texture* texture = nullptr;
    TargetState target;
    SDL_Rect src{};
    SDL_FRect dst{};
    int drawnW = 0, drawnH = 0;
    std::uint32_t rgb = 0;
    bool software = false;
    bool wholePicture = false;  // the whole texture, not a part of it
    bool overhangs = false;     // past an edge of the target
    bool opaque = false;        // an opaque picture at full alpha: no blending
    bool covers = false;        // ... and over every pixel of the target
    bool wholeTarget = false;   // unscaled over the whole of a render texture (software)
    RenderTexture* into = nullptr;
};

enum class CopyFit { NotACopy, NothingToDraw, Copy };

// SDL's copy path serves quads that are axis-aligned, not mirrored, and cut whole texels
// from the texture.
CopyFit PlanCopy(Texture* texture, const std::array<Vector2, 4>& q, Rect uv, Color tint,
                 BlendMode blend, CopyPlan& p) {
    if (q[0].x != q[1].x || q[2].x != q[3].x || q[0].y != q[3].y || q[1].y != q[2].y)
        return CopyFit::NotACopy;
    if (q[3].x <= q[0].x || q[1].y <= q[0].y || uv.width <= 0 || uv.height <= 0)
        return CopyFit::NotACopy;
    if (!Renderer()) return CopyFit::NotACopy;
    p.texture = texture ? texture : Texture::white().get();
    const float tw = static_cast<float>(p.texture->width()),
                th = static_cast<float>(p.texture->height());
    const float sx = uv.x * tw, sy = (1 - uv.yMax()) * th, sw = uv.width * tw, sh = uv.height * th;
    auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
    if (!whole(sx) || !whole(sy) || !whole(sw) || !whole(sh)) return CopyFit::NotACopy;
    p.target = Current();
    const TargetState& target = p.target;
    if (!target.usable || target.view.x <= 0 || target.view.y <= 0) return CopyFit::NothingToDraw;
    const float kx = target.pixels.x / target.view.x;
    const float ky = target.pixels.y / target.view.y;
    p.src = {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
             static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
    p.dst = {q[0].x * kx, target.pixels.y - q[1].y * ky, (q[3].x - q[0].x) * kx,
             (q[1].y - q[0].y) * ky};
    const RenderBackend* backend = RenderBackend::Current();
    p.software = backend && !backend->caps().accelerated;
    p.drawnW = static_cast<int>(p.dst.w);
    p.drawnH = static_cast<int>(p.dst.h);
    p.rgb = Rgb(tint);
    p.wholePicture = p.src.x == 0 && p.src.y == 0 && p.src.w == p.texture->width() &&
                     p.src.h == p.texture->height();
    const SDL_FRect& dst = p.dst;
    p.overhangs = dst.x < 0 || dst.y < 0 || dst.x + dst.w > target.pixels.x ||
                  dst.y + dst.h > target.pixels.y;
    p.into = Top() ? Top()->target : nullptr;
    p.opaque = p.texture->opaque() && tint.a >= 1 &&
               (blend == BlendMode::Alpha || blend == BlendMode::Opaque);
    p.covers = p.opaque && dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= target.pixels.x &&
               dst.y + dst.h >= target.pixels.y;
    // Unscaled over the whole of a render texture, on the software renderer: the picture,
    // and an opaque picture faded over it, are kept as what the texture holds.
    p.wholeTarget = p.into && p.software && p.wholePicture && p.rgb == 0xffffffu && dst.x == 0 &&
                    dst.y == 0 && p.drawnW == p.into->width() && p.drawnH == p.into->height() &&
                    p.drawnW == p.src.w && p.drawnH == p.src.h;
    return CopyFit::Copy;
}

// A render texture keeping a fade, drawn at another size: the fade is mixed at that size.
SDL_Texture* ShownFade(const CopyPlan& p) {
    if (!p.software || !p.wholePicture || p.rgb != 0xffffffu ||
        (p.drawnW == p.src.w && p.drawnH == p.src.h) || !DeferredFade::Pending(*p.texture))
        return nullptr;
    // The copy's pixels that land on the target (a pixel of margin for the rounding).
    const int x0 = std::max(0, static_cast<int>(std::floor(-p.dst.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(-p.dst.y)) - 1);
    const int x1 = static_cast<int>(std::ceil(p.target.pixels.x - p.dst.x)) + 1;
    const int y1 = static_cast<int>(std::ceil(p.target.pixels.y - p.dst.y)) + 1;
    const SDL_Rect visible{x0, y0, x1 - x0, y1 - y0};
    return DeferredFade::ShownCopy(*static_cast<RenderTexture*>(p.texture), p.drawnW, p.drawnH,
                                   visible, p.overhangs, p.into != nullptr);
}

// A fade of an opaque picture (or of one colour: the white texture tinted) over an opaque
// render texture, unscaled or filling it. Read the stack after the kept fades are made:
// making one binds targets of its own and may move it.
bool TryCrossfade(const CopyPlan& p, Color tint, BlendMode blend) {
    TargetState* top = Top();
    if (!p.software || !top || !top->target || !top->target->opaque() || !p.texture->opaque() ||
        blend != BlendMode::Alpha || tint.a >= 1 || !p.wholePicture)
        return false;
    const bool solid = p.texture == Texture::white().get();
    const bool unscaled = p.drawnW == p.src.w && p.drawnH == p.src.h;
    const SDL_FRect& dst = p.dst;
    const bool fills = dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= p.target.pixels.x &&
                       dst.y + dst.h >= p.target.pixels.y;
    if (!(solid && !p.covers && fills) && !unscaled) return false;
    if (!Crossfade::Run(Renderer(), top->sdl, solid ? nullptr : p.texture, static_cast<int>(dst.x),
                        static_cast<int>(dst.y), tint.a, Rgb(tint)))
        return false;
    ++State().drawCalls;
    return true;
}

// The copy itself. SDL's software renderer stretches a scaled copy every time; a copy kept
// at the drawn size makes it a plain one.
void CopyOnto(CopyPlan& p, SDL_Texture* sdl, bool shownFade, Color tint, BlendMode blend) {
    const SDL_Rect* from = shownFade ? nullptr : &p.src;
    bool changing = false;
    if (p.software && !shownFade &&
        (p.drawnW != p.src.w || p.drawnH != p.src.h || p.rgb != 0xffffffu)) {
        if (SDL_Texture* copy = ScaledCopyCache::Find(*p.texture, p.src, p.drawnW, p.drawnH, p.rgb,
                                                      &changing, p.overhangs, p.into != nullptr)) {
            sdl = copy;
            from = nullptr;
            tint.r = tint.g = tint.b = 1;
        }
    }
    if (!from) {
        p.dst.w = static_cast<float>(p.drawnW);
        p.dst.h = static_cast<float>(p.drawnH);
    }
    // A picture that changes every frame (a melting frost) is stretched with the nearest
    // texel, a third of the cost; the copy kept once it holds still is smooth again.
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(sdl, &scale);
    const bool nearest = changing && from && scale != SDL_ScaleModeNearest;
    if (nearest) SDL_SetTextureScaleMode(sdl, SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(sdl, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(sdl, Channel(tint.a));
    SDL_SetTextureBlendMode(sdl, p.opaque ? SDL_BLENDMODE_NONE : ToSdl(blend));
    SDL_RenderCopyF(Renderer(), sdl, from, &p.dst);
    if (nearest) SDL_SetTextureScaleMode(sdl, scale);
    SDL_SetTextureColorMod(sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdl, 255);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    ++State().drawCalls;
}

// SDL's copy path is much faster than geometry in the software renderer.
bool TryCopy(Texture* texture, const std::array<Vector2, 4>& q, Rect uv, Color tint,
             BlendMode blend) {
    CopyPlan p;
    switch (PlanCopy(texture, q, uv, tint, blend, p)) {
        case CopyFit::NotACopy:
            return false;
        case CopyFit::NothingToDraw:
            return true;
        case CopyFit::Copy:
            break;
    }
    SDL_Texture* sdl = ShownFade(p);
    const bool shownFade = sdl != nullptr;
    if (p.wholeTarget && !p.covers && p.texture->opaque() && blend == BlendMode::Alpha &&
        tint.a < 1 && DeferredFade::KeepFade(*p.into, *p.texture, tint.a)) {
        p.into->MarkChanged(true);
        ++State().drawCalls;
        return true;
    }
    if (p.covers) {
        if (TargetState* top = Top()) top->pendingClear = false;  // every pixel is replaced
        if (p.into) DeferredFade::Drop(*p.into);
    } else {
        PrepareDraw();
    }
    NoteDrawn(p.covers, blend == BlendMode::Opaque && !p.opaque);
    if (p.covers && p.wholeTarget && DeferredFade::KeepCopy(*p.into, *p.texture)) {
        ++State().drawCalls;
        return true;
    }
    // Kept pictures need no texture of the renderer (nor its memory) until they are made.
    if (!sdl) sdl = p.texture->sdlTexture();
    if (!sdl) return true;  // nothing can be drawn anyway
    if (TryCrossfade(p, tint, blend)) return true;
    CopyOnto(p, sdl, shownFade, tint, blend);
    return true;
}

// A turned rectangle on SDL's software renderer: its rotated copy samples the nearest
// texel like its triangle rasteriser does, at a quarter of the cost. Mirrored or skewed
// quads and parts of texels go to the mesh path.
bool TryTurnedCopy(Texture* texture, const std::array<Vector2, 4>& q, Rect uv, Color tint,
                   BlendMode blend) {
    const RenderBackend* backend = RenderBackend::Current();
    SDL_Renderer* renderer = Renderer();
    if (!backend || !renderer || backend->caps().accelerated) return false;
    if (uv.width <= 0 || uv.height <= 0) return false;
    if (!texture) texture = Texture::white().get();
    TargetState target = Current();
    if (!target.usable || target.view.x <= 0 || target.view.y <= 0) return false;
    const float kx = target.pixels.x / target.view.x;
    const float ky = target.pixels.y / target.view.y;
    // Corners in SDL's pixel rows (y down): bottom-left, top-left, top-right, bottom-right.
    auto pixel = [&](Vector2 p) { return Vector2{p.x * kx, target.pixels.y - p.y * ky}; };
    const Vector2 bl = pixel(q[0]), tl = pixel(q[1]), tr = pixel(q[2]), br = pixel(q[3]);
    const Vector2 across = tr - tl, down = bl - tl;
    const float w = glm::length(across), h = glm::length(down);
    if (w < 1 || h < 1) return false;
    // A rectangle, not mirrored: the opposite edges match and the corners are square.
    if (glm::length(br - bl - across) > 0.05f || std::abs(glm::dot(across, down)) > 1e-3f * w * h)
        return false;
    if (across.x * down.y - across.y * down.x <= 0) return false;
    const float tw = static_cast<float>(texture->width()),
                th = static_cast<float>(texture->height());
    const float sx = uv.x * tw, sy = (1 - uv.yMax()) * th, sw = uv.width * tw, sh = uv.height * th;
    auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
    if (!whole(sx) || !whole(sy) || !whole(sw) || !whole(sh)) return false;
    SDL_Texture* sdl = texture->sdlTexture();
    if (!sdl) return true;
    SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                 static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
    const Vector2 centre = (tl + (tl + across + down)) * 0.5f;
    const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    const double degrees = glm::degrees(std::atan2(across.y, across.x));
    PrepareDraw();
    NoteDrawn(false, blend == BlendMode::Opaque && !(texture->opaque() && tint.a >= 1));
    // A tinted or scaled picture is turned from a copy made in its colour and size: SDL
    // multiplies and stretches into a scratch picture on every turned copy otherwise.
    const SDL_Rect* from = &src;
    const int drawnW = static_cast<int>(std::lround(w)), drawnH = static_cast<int>(std::lround(h));
    const std::uint32_t rgb = Rgb(tint);
    if (drawnW != src.w || drawnH != src.h || rgb != 0xffffffu) {
        const TargetState* top = Top();
        if (SDL_Texture* copy = ScaledCopyCache::Find(*texture, src, drawnW, drawnH, rgb, nullptr,
                                                      false, top && top->target)) {
            sdl = copy;
            from = nullptr;
            tint.r = tint.g = tint.b = 1;
        }
    }
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(sdl, &mode);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(sdl, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(sdl, Channel(tint.a));
    SDL_SetTextureBlendMode(sdl, ToSdl(blend));
    SDL_RenderCopyExF(renderer, sdl, from, &dst, degrees, nullptr, SDL_FLIP_NONE);
    SDL_SetTextureColorMod(sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdl, 255);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl, mode);
    ++State().drawCalls;
    State().triangles += 2;
    return true;
}
}  // namespace

void Graphics::DrawQuad(Texture* texture, const std::array<Vector2, 4>& corners, Rect uv,
                        Color tint, BlendMode blend) {
    if (TryCopy(texture, corners, uv, tint, blend)) return;
    if (TryTurnedCopy(texture, corners, uv, tint, blend)) return;
    const std::array<Vertex, 4> quad{{
        {corners[0], tint, {uv.xMin(), uv.yMin()}},
        {corners[1], tint, {uv.xMin(), uv.yMax()}},
        {corners[2], tint, {uv.xMax(), uv.yMax()}},
        {corners[3], tint, {uv.xMax(), uv.yMin()}},
    }};
    static constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
    DrawMesh(texture, quad, kQuad, blend);
}

void Graphics::DrawRect(Rect rect, Texture* texture, Rect uv, Color tint, BlendMode blend) {
    DrawQuad(texture,
             {Vector2{rect.xMin(), rect.yMin()}, Vector2{rect.xMin(), rect.yMax()},
              Vector2{rect.xMax(), rect.yMax()}, Vector2{rect.xMax(), rect.yMin()}},
             uv, tint, blend);
}

}  // namespace engine
