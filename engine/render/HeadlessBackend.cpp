#include "engine/render/HeadlessBackend.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Headless runs report the density of a medium-density phone, where drag thresholds
// stay as authored.
constexpr float kHeadlessDpi = 160;
}  // namespace

std::unique_ptr<HeadlessBackend> HeadlessBackend::Open(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error("HeadlessBackend: cannot create a {}x{} surface: {}", width, height,
                   SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error("HeadlessBackend: cannot create the software renderer: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<HeadlessBackend> backend(new HeadlessBackend());
    backend->surface_ = surface;
    backend->Adopt(renderer, width, height, kHeadlessDpi, 1);
    return backend;
}

HeadlessBackend::~HeadlessBackend() {
    // The renderer must go before the surface it draws into.
    ReleaseRenderer();
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessBackend::Present() {}

}  // namespace engine
