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

// SDL 2.26's software rasteriser overflows and crashes once a textured triangle's doubled
// pixel area times its texture's size passes about 2^29. Triangles past half that are
// drawn in pieces; smaller ones (nearly all) go in one piece.
constexpr float kSafeAreaTimesTexels = 268435456.f;  // 2^28
constexpr int kMaxSplitLevels = 10;                  // each level quarters a triangle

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

void Graphics::SetSoftwareTriangleLimit(float pixels) {
    State().softwareTriangleLimit = std::max(0.f, pixels);
}

}  // namespace engine
