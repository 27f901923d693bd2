#pragma once

// Graphics' shared state and small helpers, for the files that draw (copies, meshes, upright
// quads, targets). Not part of the engine's interface: include it only from
// engine/render/Graphics*.cpp.

#include <SDL.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/Graphics.h"

namespace engine {
class RenderTexture;
}

namespace engine::gfx {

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

GraphicsState& State();
SDL_Renderer* Renderer();
// The target drawn into now: the top of the stack, else the screen.
TargetState Current();
TargetState* Top();
// Runs the clear the current target waits for, before something is drawn over it.
void FlushClear();
// Before a draw over what the current target holds: a fade it keeps is made first, then
// its waiting clear.
void PrepareDraw();
// A draw into a render texture: whether the target is still opaque afterwards.
void NoteDrawn(bool coversWithOpaque, bool mayLeaveTranslucent);
void Bind(const TargetState& state);
Uint8 Channel(float v);
std::uint32_t Rgb(Color c);
SDL_BlendMode ToSdl(BlendMode blend);

}  // namespace engine::gfx
