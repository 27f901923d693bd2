/*
 * Keeps the stack of render targets behind one shared state and answers what is being drawn into
 * now. Clears are deferred: a target carries its pending clear until PrepareDraw or FlushClear
 * runs it, so a draw over existing contents has to call PrepareDraw before issuing its SDL calls.
 */
#include "engine/render/GraphicsState.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/render/DeferredFade.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"

namespace engine::gfx {

GraphicsState& State() {
    static GraphicsState state;
    return state;
}

namespace {
ProcessStateEntry g_reset{"Graphics", ProcessLayer::Engine,
                          [] { State().softwareTriangleLimit = kNoExtentLimit; }};
}  // namespace

SDL_Renderer* Renderer() {
    RenderBackend* backend = RenderBackend::Current();
    return backend ? backend->renderer() : nullptr;
}

// Returns a copy. With no backend the screen's sizes stay zero, and DrawUprightQuad draws nothing
// for a zero view.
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

// Null while drawing to the screen. The pointer goes into a vector, so don't hold it across a push
// or pop.
TargetState* Top() {
    auto& stack = State().stack;
    return stack.empty() ? nullptr : &stack.back();
}

void FlushClear() {
    TargetState* top = Top();
    if (!top || !top->pendingClear) return;
    // Lowered before the renderer check, so without a renderer the clear is dropped, not kept for
    // later.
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

void PrepareDraw() {
    if (TargetState* top = Top(); top && top->target) DeferredFade::Resolve(*top->target);
    FlushClear();
}

// Full opaque cover wins over the second flag, which matters only while the target still counts as
// opaque.
void NoteDrawn(bool coversWithOpaque, bool mayLeaveTranslucent) {
    TargetState* top = Top();
    if (!top || !top->target) return;
    if (coversWithOpaque)
        top->target->MarkChanged(true);
    else if (mayLeaveTranslucent && top->target->opaque())
        top->target->MarkChanged(false);
}

void Bind(const TargetState& state) {
    // A null sdl, as in the screen's state, makes SDL return to the default target.
    if (SDL_Renderer* renderer = Renderer()) SDL_SetRenderTarget(renderer, state.sdl);
}

Uint8 Channel(float v) {
    // Adding a half before truncating rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

std::uint32_t Rgb(Color c) {
    // Packs as 0xRRGGBB and drops alpha: (1, 0.5, 0) becomes 0xFF8000.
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

}  // namespace engine::gfx
