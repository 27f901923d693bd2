#include "engine/render/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

struct TargetState {
    RenderTexture* target = nullptr;
    SDL_Texture* sdl = nullptr;
    Vector2 pixels{0, 0};
    Vector2 view{0, 0};
    bool usable = true;  // false when the target texture could not be made: draws are dropped
};

struct GraphicsState {
    std::vector<TargetState> stack;
    std::vector<SDL_Vertex> vertices;  // scratch, reused between calls
    std::vector<int> indices;
    int drawCalls = 0;
};

GraphicsState& State() {
    static GraphicsState state;
    return state;
}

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

void Bind(const TargetState& state) {
    if (SDL_Renderer* renderer = Renderer()) SDL_SetRenderTarget(renderer, state.sdl);
}

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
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

}  // namespace

Graphics::TargetScope::TargetScope(RenderTexture* target, Vector2 viewSize) {
    TargetState state;
    state.target = target;
    if (target) {
        state.sdl = target->sdlTexture();
        state.usable = state.sdl != nullptr;
        state.pixels = {static_cast<float>(target->width()), static_cast<float>(target->height())};
    } else if (RenderBackend* backend = RenderBackend::Current()) {
        state.pixels = {static_cast<float>(backend->width()),
                        static_cast<float>(backend->height())};
    }
    state.view = viewSize;
    State().stack.push_back(state);
    Bind(state);
}

Graphics::TargetScope::~TargetScope() {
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
    SDL_Texture* sdl = texture->sdlTexture();
    if (!sdl) return true;  // nothing can be drawn anyway
    TargetState target = Current();
    if (!target.usable || target.view.x <= 0 || target.view.y <= 0) return true;
    const float kx = target.pixels.x / target.view.x;
    const float ky = target.pixels.y / target.view.y;
    const SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                       static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
    const SDL_FRect dst{q[0].x * kx, target.pixels.y - q[1].y * ky, (q[3].x - q[0].x) * kx,
                        (q[1].y - q[0].y) * ky};
    SDL_SetTextureColorMod(sdl, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(sdl, Channel(tint.a));
    SDL_SetTextureBlendMode(sdl, ToSdl(blend));
    SDL_RenderCopyF(renderer, sdl, &src, &dst);
    SDL_SetTextureColorMod(sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdl, 255);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    ++State().drawCalls;
    return true;
}
}  // namespace

void Graphics::DrawQuad(Texture* texture, const std::array<Vector2, 4>& corners, Rect uv,
                        Color tint, BlendMode blend) {
    if (TryCopy(texture, corners, uv, tint, blend)) return;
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
    if (target) {
        width = target->width();
        height = target->height();
        return target->ReadPixels(rgba);
    }
    RenderBackend* backend = RenderBackend::Current();
    return backend && backend->ReadScreen(rgba, width, height);
}

int Graphics::drawCalls() {
    return State().drawCalls;
}
void Graphics::ResetStats() {
    State().drawCalls = 0;
}

}  // namespace engine
