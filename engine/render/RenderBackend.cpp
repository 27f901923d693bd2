/*
 * Holds what window and off-screen backends share: ownership of the SDL renderer, the process-wide
 * current backend and reading pixels back. Adopt takes a renderer over, records its abilities and
 * makes this backend current; ReleaseRenderer undoes that. Size changes pass through
 * SetDrawableSize to Screen, but only from the current backend. The two globals have no lock.
 */
#include "engine/render/RenderBackend.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/PngFile.h"
#include "engine/render/WindowBackend.h"

namespace engine {
namespace {
RenderBackend* g_current = nullptr;
// Goes up on adoption and again when the current backend is released, so a number remembered from
// before either step no longer matches.
std::uint64_t g_generation = 0;
}  // namespace

std::unique_ptr<RenderBackend> RenderBackend::CreateWindow(const WindowOptions& options) {
    return WindowBackend::Open(options);
}

std::unique_ptr<RenderBackend> RenderBackend::CreateHeadless(int width, int height) {
    return HeadlessBackend::Open(width, height);
}

RenderBackend* RenderBackend::Current() {
    return g_current;
}
std::uint64_t RenderBackend::generation() {
    return g_generation;
}

RenderBackend::RenderBackend() = default;

RenderBackend::~RenderBackend() {
    ReleaseRenderer();
}

void RenderBackend::ReleaseRenderer() {
    // A backend that was already replaced leaves the newer one current and the generation
    // unchanged; it only destroys its own renderer.
    if (g_current == this) {
        g_current = nullptr;
        // Textures made by this renderer die with it; a later backend uploads afresh.
        ++g_generation;
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

void RenderBackend::Adopt(SDL_Renderer* renderer, int width, int height, float dpi,
                          float pointsToPixels) {
    renderer_ = renderer;
    dpi_ = dpi;
    // Zeroed so that a failed query reads as no flags and no name: the capabilities taken from
    // flags stay false and the name becomes "unknown".
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    caps_.rendererName = info.name ? info.name : "unknown";
    caps_.accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    caps_.renderTargets = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    caps_.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // SDL's software renderer draws into ARGB8888 targets (render textures, the off-screen
    // surface, a window surface it blits from without conversion).
    textureFormat_ = caps_.accelerated ? SDL_PIXELFORMAT_UNKNOWN : SDL_PIXELFORMAT_ARGB8888;
    // Every SDL 2.0.18+ renderer implements geometry, the software one included.
    SDL_version linked{};
    // Asks the library loaded at run time, which may differ from the headers compiled against. For
    // example, 2.0.16 gives false and 2.0.18 gives true.
    SDL_GetVersion(&linked);
    caps_.geometry =
        SDL_VERSIONNUM(linked.major, linked.minor, linked.patch) >= SDL_VERSIONNUM(2, 0, 18);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SystemInfo::SetGraphicsDeviceName("SDL " + caps_.rendererName);
    // Must come before SetDrawableSize, because PublishScreen ignores a backend that is not
    // current and the first size would not reach Screen.
    g_current = this;
    ++g_generation;
    SetDrawableSize(width, height, pointsToPixels);
}

void RenderBackend::SetDrawableSize(int width, int height, float pointsToPixels) {
    width_ = width;
    height_ = height;
    pointsToPixels_ = pointsToPixels;
    PublishScreen();
}

void RenderBackend::PublishScreen() const {
    if (g_current == this) Screen::SetSize(width_, height_, dpi_);
}

bool RenderBackend::HandleEvent(const SDL_Event&) {
    return false;
}

bool RenderBackend::ReadScreen(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    // A render texture may be bound at this point. The null target selects the screen, and the
    // previous target is put back before the result is checked, so a failed read restores it too.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Four bytes per pixel: 1920 x 1080 needs 8,294,400. The cast comes first so that the product
    // is computed as size_t, not int.
    rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    // SDL names packed formats from the highest byte down, so ABGR8888 lies in memory as R, G, B,
    // A on a little-endian machine.
    int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), w * 4);
    SDL_SetRenderTarget(renderer_, previous);
    if (rc != 0) {
        Log::Error("RenderBackend: cannot read the screen: {}", SDL_GetError());
        return false;
    }
    // Set only on success; on failure the caller's sizes are untouched, though `rgba` has already
    // been resized.
    width = w;
    height = h;
    return true;
}

bool RenderBackend::SaveScreenshot(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadScreen(rgba, w, h)) return false;
    // The surface borrows the memory of `rgba` instead of copying it, so the vector must not be
    // resized or destroyed before the surface is freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        Log::Error("RenderBackend: cannot make a screenshot surface: {}", SDL_GetError());
        return false;
    }
    // Screenshots are opaque: the surface may carry zero alpha where nothing was drawn.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_Surface* opaque = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    std::string error;
    bool ok = opaque && SDL_BlitSurface(surface, nullptr, opaque, nullptr) == 0;
    // Fetched at once, before another SDL call can replace the message. The write is skipped after
    // a failure here, so this text reaches the log.
    if (!ok) error = SDL_GetError();
    ok = ok && PngFile::Write(opaque, file, error);
    if (!ok)
        Log::Error("RenderBackend: cannot write screenshot {}: {}", file.string(), error);
    else
        Log::Info("Screenshot written: {} ({}x{})", file.string(), w, h);
    if (opaque) SDL_FreeSurface(opaque);
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
