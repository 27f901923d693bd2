#include "engine/render/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DeferredFade.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

// Targets: the stack of render textures drawn into, their waiting clears, read-back and
// the draw counters. Copies, meshes and upright quads have files of their own.
namespace engine {
using namespace gfx;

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
