#include "engine/render/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ProcessState.h"
#include "engine/render/Crossfade.h"
#include "engine/render/DeferredFade.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScaledCopyCache.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// SDL 2.26's software rasteriser overflows and crashes once a textured triangle's doubled
// pixel area times its texture's size passes about 2^29. Triangles past half that are
// drawn in pieces; smaller ones (nearly all) go in one piece.
constexpr float kSafeAreaTimesTexels = 268435456.f;  // 2^28
constexpr int kMaxSplitLevels = 10;                  // each level quarters a triangle
constexpr float kNoExtentLimit = std::numeric_limits<float>::infinity();

struct TargetState {
    RenderTexture* target = nullptr;
    SDL_Texture* sdl = nullptr;
    Vector2 pixels{0, 0};
    Vector2 view{0, 0};
    bool usable = true;  // false when the target texture could not be made: draws are dropped
    // A clear waits for the first draw: a copy of an opaque picture over the whole target
    // makes it needless.
    bool pendingClear = false;
    Color clearColor;
};

// A narrow upright strip of a picture in perspective: its pixel columns, texture columns,
// and where its rows start and how many texels each row steps.
struct UprightStrip {
    int x, width, u0, u1;
    float top, texelsPerRow;
    int y0, y1;
};

struct GraphicsState {
    std::vector<TargetState> stack;
    std::vector<SDL_Vertex> vertices;  // scratch, reused between calls
    std::vector<int> indices;
    std::vector<Vertex> pieces;        // scratch for subdivided triangles
    std::vector<UprightStrip> strips;  // scratch for upright quads
    float softwareTriangleLimit = kNoExtentLimit;
    int drawCalls = 0;
    int triangles = 0;
};

GraphicsState& State() {
    static GraphicsState state;
    return state;
}

ProcessStateEntry g_reset{"Graphics", ProcessLayer::Engine,
                          [] { State().softwareTriangleLimit = kNoExtentLimit; }};

SDL_Renderer* Renderer() {
    RenderBackend* backend = RenderBackend::Current();
    return backend ? backend->renderer() : nullptr;
}

TargetState Current() {
    auto& stack = State().stack;
    if (!stack.empty()) return stack.back();
    TargetState screen;
    if (RenderBackend* backend = RenderBackend::Current()) {
        screen.pixels = {static_cast<float>(backend->width()),
                         static_cast<float>(backend->height())};
        screen.view = screen.pixels;
    }
    return screen;
}

TargetState* Top() {
    auto& stack = State().stack;
    return stack.empty() ? nullptr : &stack.back();
}

// Runs the clear the current target waits for, before something is drawn over it.
void FlushClear() {
    TargetState* top = Top();
    if (!top || !top->pendingClear) return;
    top->pendingClear = false;
    SDL_Renderer* renderer =
        RenderBackend::Current() ? RenderBackend::Current()->renderer() : nullptr;
    if (!renderer) return;
    const Color c = top->clearColor;
    auto channel = [](float v) {
        return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
    };
    SDL_SetRenderDrawColor(renderer, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    SDL_RenderClear(renderer);
    ++State().drawCalls;
}

// Before a draw over what the current target holds: a fade it keeps is made first, then
// its waiting clear.
void PrepareDraw() {
    if (TargetState* top = Top(); top && top->target) DeferredFade::Resolve(*top->target);
    FlushClear();
}

// A draw into a render texture: whether the target is still opaque afterwards.
void NoteDrawn(bool coversWithOpaque, bool mayLeaveTranslucent) {
    TargetState* top = Top();
    if (!top || !top->target) return;
    if (coversWithOpaque)
        top->target->MarkChanged(true);
    else if (mayLeaveTranslucent && top->target->opaque())
        top->target->MarkChanged(false);
}

void Bind(const TargetState& state) {
    if (SDL_Renderer* renderer = Renderer()) SDL_SetRenderTarget(renderer, state.sdl);
}

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

std::uint32_t Rgb(Color c) {
    return static_cast<std::uint32_t>(Channel(c.r)) << 16 |
           static_cast<std::uint32_t>(Channel(c.g)) << 8 | Channel(c.b);
}

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Corners of a draw's triangles: through the indices, or consecutive without them.
size_t CornerCount(std::span<const Vertex> vertices, std::span<const int> indices) {
    return indices.empty() ? vertices.size() : indices.size();
}
const Vertex& Corner(std::span<const Vertex> vertices, std::span<const int> indices, size_t i) {
    return vertices[indices.empty() ? i : static_cast<size_t>(indices[i])];
}

Vertex Midpoint(const Vertex& a, const Vertex& b) {
    return {(a.position + b.position) * 0.5f,
            {(a.color.r + b.color.r) * 0.5f, (a.color.g + b.color.g) * 0.5f,
             (a.color.b + b.color.b) * 0.5f, (a.color.a + b.color.a) * 0.5f},
            (a.uv + b.uv) * 0.5f};
}

// How many times each triangle of a draw is quartered so that the largest one stays clear
// of the software rasteriser's overflow (and within the extent limit tests may set); 0
// when it does already or the renderer is a GPU one.
int SplitLevels(const Texture& texture, std::span<const Vertex> vertices,
                std::span<const int> indices, Vector2 pixelsPerUnit) {
    const RenderBackend* backend = RenderBackend::Current();
    if (!backend || backend->caps().accelerated) return 0;
    const float limit = State().softwareTriangleLimit;
    if (limit <= 0) return 0;
    const float texels = static_cast<float>(std::max({texture.width(), texture.height(), 1}));
    const size_t count = CornerCount(vertices, indices);
    float extent = 0, area2 = 0;
    for (size_t i = 0; i + 2 < count; i += 3) {
        const Vector2 a = Corner(vertices, indices, i).position * pixelsPerUnit,
                      b = Corner(vertices, indices, i + 1).position * pixelsPerUnit,
                      c = Corner(vertices, indices, i + 2).position * pixelsPerUnit;
        const Vector2 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
        extent = std::max({extent, hi.x - lo.x, hi.y - lo.y});
        area2 = std::max(area2, std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)));
    }
    int levels = 0;
    while ((area2 * texels > kSafeAreaTimesTexels || extent > limit) && levels < kMaxSplitLevels) {
        area2 *= 0.25f;
        extent *= 0.5f;
        ++levels;
    }
    return levels;
}

// Quarters a triangle `levels` times at its edge midpoints, keeping the pieces that can
// touch the view. Every triangle of a draw gets the same depth, so neighbours split their
// shared edge at the same points and no seam opens.
void Split(const Vertex& a, const Vertex& b, const Vertex& c, int levels, Vector2 view,
           std::vector<Vertex>& out) {
    const Vector2 lo = glm::min(a.position, glm::min(b.position, c.position));
    const Vector2 hi = glm::max(a.position, glm::max(b.position, c.position));
    if (hi.x < 0 || hi.y < 0 || lo.x > view.x || lo.y > view.y) return;
    if (levels == 0) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    Split(a, ab, ca, levels - 1, view, out);
    Split(ab, b, bc, levels - 1, view, out);
    Split(ca, bc, c, levels - 1, view, out);
    Split(ab, bc, ca, levels - 1, view, out);
}

}  // namespace

Graphics::TargetScope::TargetScope(RenderTexture* target, Vector2 viewSize) {
    TargetState state;
    // The same target again (a camera drawing on the screen): its waiting clear comes
    // along, so an opaque picture covering it still makes the clear needless.
    if (TargetState* top = Top(); top && top->target == target && top->pendingClear) {
        state.pendingClear = true;
        state.clearColor = top->clearColor;
        top->pendingClear = false;
    }
    FlushClear();  // the target drawn so far gets its clear before another is bound
    state.target = target;
    if (target) {
        state.sdl = target->sdlTexture();
        state.usable = state.sdl != nullptr;
        state.pixels = {static_cast<float>(target->width()), static_cast<float>(target->height())};
        target->MarkChanged(target->opaque());  // its pixels are about to change
    } else if (RenderBackend* backend = RenderBackend::Current()) {
        state.pixels = {static_cast<float>(backend->width()),
                        static_cast<float>(backend->height())};
    }
    state.view = viewSize;
    State().stack.push_back(state);
    Bind(state);
}

Graphics::TargetScope::~TargetScope() {
    FlushClear();
    State().stack.pop_back();
    Bind(Current());
}

Vector2 Graphics::viewSize() {
    return Current().view;
}
Vector2 Graphics::targetPixelSize() {
    return Current().pixels;
}

void Graphics::Clear(Color color) {
    SDL_Renderer* renderer = Renderer();
    if (!renderer || !Current().usable) return;
    if (TargetState* top = Top()) {
        top->pendingClear = true;
        top->clearColor = color;
        if (top->target) {
            DeferredFade::Drop(*top->target);  // replaced by the colour
            top->target->MarkChanged(color.a >= 1);
        }
        return;
    }
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    SDL_RenderClear(renderer);
    ++State().drawCalls;
}

namespace {
// SDL's copy path is much faster than geometry in the software renderer; it serves quads
// that are axis-aligned, not mirrored, and cut whole texels from the texture.
bool TryCopy(Texture* texture, const std::array<Vector2, 4>& q, Rect uv, Color tint,
             BlendMode blend) {
    if (q[0].x != q[1].x || q[2].x != q[3].x || q[0].y != q[3].y || q[1].y != q[2].y) return false;
    if (q[3].x <= q[0].x || q[1].y <= q[0].y || uv.width <= 0 || uv.height <= 0) return false;
    SDL_Renderer* renderer = Renderer();
    if (!renderer) return false;
    if (!texture) texture = Texture::white().get();
    const float tw = static_cast<float>(texture->width()),
                th = static_cast<float>(texture->height());
    const float sx = uv.x * tw, sy = (1 - uv.yMax()) * th, sw = uv.width * tw, sh = uv.height * th;
    auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
    if (!whole(sx) || !whole(sy) || !whole(sw) || !whole(sh)) return false;
    TargetState target = Current();
    if (!target.usable || target.view.x <= 0 || target.view.y <= 0) return true;
    const float kx = target.pixels.x / target.view.x;
    const float ky = target.pixels.y / target.view.y;
    const SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                       static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
    SDL_FRect dst{q[0].x * kx, target.pixels.y - q[1].y * ky, (q[3].x - q[0].x) * kx,
                  (q[1].y - q[0].y) * ky};
    const RenderBackend* backend = RenderBackend::Current();
    const bool software = backend && !backend->caps().accelerated;
    const int drawnW = static_cast<int>(dst.w), drawnH = static_cast<int>(dst.h);
    const std::uint32_t rgb = Rgb(tint);
    const bool wholePicture =
        src.x == 0 && src.y == 0 && src.w == texture->width() && src.h == texture->height();
    const bool overhangs = dst.x < 0 || dst.y < 0 || dst.x + dst.w > target.pixels.x ||
                           dst.y + dst.h > target.pixels.y;
    RenderTexture* const into = Top() ? Top()->target : nullptr;
    // A render texture keeping a fade, drawn at another size: the fade is mixed at that size.
    SDL_Texture* sdl = nullptr;
    if (software && wholePicture && rgb == 0xffffffu && (drawnW != src.w || drawnH != src.h) &&
        DeferredFade::Pending(*texture)) {
        // The copy's pixels that land on the target (a pixel of margin for the rounding).
        const int x0 = std::max(0, static_cast<int>(std::floor(-dst.x)) - 1);
        const int y0 = std::max(0, static_cast<int>(std::floor(-dst.y)) - 1);
        const int x1 = static_cast<int>(std::ceil(target.pixels.x - dst.x)) + 1;
        const int y1 = static_cast<int>(std::ceil(target.pixels.y - dst.y)) + 1;
        const SDL_Rect visible{x0, y0, x1 - x0, y1 - y0};
        sdl = DeferredFade::ShownCopy(*static_cast<RenderTexture*>(texture), drawnW, drawnH,
                                      visible, overhangs, into != nullptr);
    }
    const bool shownFade = sdl != nullptr;
    // An opaque picture drawn at full alpha needs no blending.
    const bool opaque = texture->opaque() && tint.a >= 1 &&
                        (blend == BlendMode::Alpha || blend == BlendMode::Opaque);
    const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : ToSdl(blend);
    const bool covers = opaque && dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= target.pixels.x &&
                        dst.y + dst.h >= target.pixels.y;
    // Unscaled over the whole of a render texture, on the software renderer: the picture,
    // and an opaque picture faded over it, are kept as what the texture holds.
    const bool wholeTarget = into && software && wholePicture && rgb == 0xffffffu && dst.x == 0 &&
                             dst.y == 0 && drawnW == into->width() && drawnH == into->height() &&
                             drawnW == src.w && drawnH == src.h;
    if (wholeTarget && !covers && texture->opaque() && blend == BlendMode::Alpha && tint.a < 1 &&
        DeferredFade::KeepFade(*into, *texture, tint.a)) {
        into->MarkChanged(true);
        ++State().drawCalls;
        return true;
    }
    if (covers) {
        if (TargetState* top = Top()) top->pendingClear = false;  // every pixel is replaced
        if (into) DeferredFade::Drop(*into);
    } else {
        PrepareDraw();
    }
    NoteDrawn(covers, blend == BlendMode::Opaque && !opaque);
    if (covers && wholeTarget && DeferredFade::KeepCopy(*into, *texture)) {
        ++State().drawCalls;
        return true;
    }
    // Kept pictures need no texture of the renderer (nor its memory) until they are made.
    if (!sdl) sdl = texture->sdlTexture();
    if (!sdl) return true;  // nothing can be drawn anyway
    // Read after the kept fades (of the target, of this picture) are made: making one binds
    // targets of its own and may move the stack.
    TargetState* top = Top();
    // A fade of an opaque picture (or of one colour: the white texture tinted) over an
    // opaque render texture, unscaled or filling it.
    if (software && top && top->target && top->target->opaque() && texture->opaque() &&
        blend == BlendMode::Alpha && tint.a < 1 && wholePicture) {
        const bool solid = texture == Texture::white().get();
        const bool unscaled = drawnW == src.w && drawnH == src.h;
        if ((solid && covers == false && dst.x <= 0 && dst.y <= 0 &&
             dst.x + dst.w >= target.pixels.x && dst.y + dst.h >= target.pixels.y) ||
            unscaled) {
            if (Crossfade::Run(renderer, top->sdl, solid ? nullptr : texture,
                               static_cast<int>(dst.x), static_cast<int>(dst.y), tint.a,
                               Rgb(tint))) {
                ++State().drawCalls;
                return true;
            }
        }
    }
    // SDL's software renderer stretches a scaled copy every time; a copy kept at the drawn
    // size makes it a plain one.
    const SDL_Rect* from = shownFade ? nullptr : &src;
    bool changing = false;
    if (software && !shownFade && (drawnW != src.w || drawnH != src.h || rgb != 0xffffffu)) {
        if (SDL_Texture* copy = ScaledCopyCache::Find(*texture, src, drawnW, drawnH, rgb, &changing,
                                                      overhangs, into != nullptr)) {
            sdl = copy;
            from = nullptr;
            tint.r = tint.g = tint.b = 1;
        }
    }
    if (!from) {
        dst.w = static_cast<float>(drawnW);
        dst.h = static_cast<float>(drawnH);
    }
    // A picture that changes every frame (a melting frost) is stretched with the nearest
    // texel, a third of the cost; the copy kept once it holds still is smooth again.
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(sdl, &scale);
    const bool nearest = changing && from && scale != SDL_ScaleModeNearest;
    if (nearest) SDL_SetTextureScaleMode(sdl, SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(sdl, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(sdl, Channel(tint.a));
    SDL_SetTextureBlendMode(sdl, mode);
    SDL_RenderCopyF(renderer, sdl, from, &dst);
    if (nearest) SDL_SetTextureScaleMode(sdl, scale);
    SDL_SetTextureColorMod(sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdl, 255);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    ++State().drawCalls;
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

void Graphics::DrawMesh(Texture* texture, std::span<const Vertex> vertices,
                        std::span<const int> indices, BlendMode blend) {
    SDL_Renderer* renderer = Renderer();
    if (!renderer || vertices.empty()) return;
    if (!texture) texture = Texture::white().get();
    SDL_Texture* sdl = texture->sdlTexture();
    if (!sdl) return;
    TargetState target = Current();
    if (!target.usable || target.view.x <= 0 || target.view.y <= 0) return;
    const float sx = target.pixels.x / target.view.x;
    const float sy = target.pixels.y / target.view.y;
    auto& state = State();
    PrepareDraw();
    if (blend == BlendMode::Opaque) NoteDrawn(false, true);
    // SDL's software renderer crashes on big textured triangles: it gets them in pieces.
    if (const int levels = SplitLevels(*texture, vertices, indices, {sx, sy}); levels > 0) {
        state.pieces.clear();
        const size_t count = CornerCount(vertices, indices);
        for (size_t i = 0; i + 2 < count; i += 3)
            Split(Corner(vertices, indices, i), Corner(vertices, indices, i + 1),
                  Corner(vertices, indices, i + 2), levels, target.view, state.pieces);
        vertices = state.pieces;
        indices = {};
    }
    state.vertices.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        // y up in view units becomes SDL's y-down pixel rows; v up becomes SDL's v down.
        state.vertices[i] = SDL_Vertex{
            {v.position.x * sx, target.pixels.y - v.position.y * sy},
            {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
            {v.uv.x, 1.f - v.uv.y}};
    }
    SDL_SetTextureBlendMode(sdl, ToSdl(blend));
    SDL_RenderGeometry(
        renderer, sdl, state.vertices.data(), static_cast<int>(state.vertices.size()),
        indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    ++state.drawCalls;
    state.triangles += static_cast<int>(CornerCount(vertices, indices) / 3);
}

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

void Graphics::Blit(Texture* source, RenderTexture* target, const Material* material) {
    TargetScope scope(target, {1, 1});
    if (material && material->shader()) {
        material->shader()->Render(source, *material);
        return;
    }
    DrawRect({0, 0, 1, 1}, source, {0, 0, 1, 1}, {1, 1, 1, 1}, BlendMode::Opaque);
}

bool Graphics::ReadPixels(RenderTexture* target, std::vector<std::uint8_t>& rgba, int& width,
                          int& height) {
    if (TargetState* top = Top(); top && top->target == target) FlushClear();
    if (target) {
        width = target->width();
        height = target->height();
        return target->ReadPixels(rgba);
    }
    RenderBackend* backend = RenderBackend::Current();
    return backend && backend->ReadScreen(rgba, width, height);
}

void Graphics::SetSoftwareTriangleLimit(float pixels) {
    State().softwareTriangleLimit = std::max(0.f, pixels);
}

int Graphics::drawCalls() {
    return State().drawCalls;
}
int Graphics::triangles() {
    return State().triangles;
}
void Graphics::ResetStats() {
    State().drawCalls = 0;
    State().triangles = 0;
}

}  // namespace engine
