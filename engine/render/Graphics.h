#pragma once
// Immediate drawing on the current target: the screen or a render texture.
//
// Coordinates are "view units" with y up and (0, 0) at the target's bottom-left; by
// default the view is the screen in pixels, so world positions (screen pixels) draw as
// they are. Blit and effect programs draw in a unit view (0..1 on both axes). Texture
// coordinates are in [0, 1] with v up (0 = the texture's bottom row).

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"

namespace engine {

class Texture;
class RenderTexture;
class Material;

enum class BlendMode { Alpha, Opaque, Additive };

struct Vertex {
    Vector2 position;  // view units, y up
    Color color{1, 1, 1, 1};
    Vector2 uv;  // [0, 1], v up
};

// An upright edge of a picture seen in perspective (a wall, a door, a cube's side): where
// the edge stands, its bottom and top in view units, the texture column it shows, and the
// projection's divisor at its depth (1 on the screen's plane, more further away).
struct UprightEdge {
    float x = 0, bottom = 0, top = 0;
    float u = 0;
    float w = 1;
};

class Graphics {
public:
    // Redirects drawing to `target` (nullptr: the screen) for the scope's lifetime, with
    // the given view size (view units spanning the target). Scopes nest.
    class TargetScope {
    public:
        TargetScope(RenderTexture* target, Vector2 viewSize);
        ~TargetScope();
        TargetScope(const TargetScope&) = delete;
        TargetScope& operator=(const TargetScope&) = delete;
    };

    // Size of the current view in view units.
    static Vector2 viewSize();
    // Size of the current target in pixels.
    static Vector2 targetPixelSize();
    // Fills the whole current target with a colour (replacing what was there).
    static void Clear(Color color);
    // Draws a textured quad; corners bottom-left, top-left, top-right, bottom-right in view
    // units (any shape: rotation and scale come from the caller). nullptr texture = white.
    static void DrawQuad(Texture* texture, const std::array<Vector2, 4>& corners, Rect uv,
                         Color tint, BlendMode blend = BlendMode::Alpha);
    // Axis-aligned form of DrawQuad.
    static void DrawRect(Rect rect, Texture* texture, Rect uv = {0, 0, 1, 1},
                         Color tint = {1, 1, 1, 1}, BlendMode blend = BlendMode::Alpha);
    // Draws triangles (indices into vertices, three per triangle; empty = consecutive).
    static void DrawMesh(Texture* texture, std::span<const Vertex> vertices,
                         std::span<const int> indices = {}, BlendMode blend = BlendMode::Alpha);
    // Draws the whole height of a picture between two upright edges, its columns spaced
    // in perspective. On SDL's software renderer it goes as copies of narrow upright strips:
    // several times cheaper than that renderer's triangles.
    static void DrawUprightQuad(Texture* texture, const UprightEdge& a, const UprightEdge& b,
                                Color tint = {1, 1, 1, 1}, BlendMode blend = BlendMode::Alpha);
    // Draws `source` over the whole of `target` (nullptr: the screen) through the
    // material's effect program, or as a plain copy without a material.
    static void Blit(Texture* source, RenderTexture* target, const Material* material = nullptr);
    // Reads the pixels of `target` (nullptr: the screen) as RGBA bytes, rows from the top.
    static bool ReadPixels(RenderTexture* target, std::vector<std::uint8_t>& rgba, int& width,
                           int& height);

    // SDL's software renderer gets textured triangles big enough to crash its rasteriser in
    // smaller pieces of the same picture. This also splits triangles wider or higher than
    // `pixels` (tests compare both pictures); 0 never splits. ProcessState::ResetAll puts
    // back no extent limit (only the crash bound splits).
    static void SetSoftwareTriangleLimit(float pixels);

    // Number of draw calls since the last ResetStats (benchmarks).
    static int drawCalls();
    // Number of triangles handed to the renderer since the last ResetStats.
    static int triangles();
    static void ResetStats();
};

}  // namespace engine
