/*
 * Manages target textures whose SDL side is made on demand and may vanish while the object lives
 * on. Drawing code asks sdlTexture, which resolves a deferred fade and creates the target if
 * needed; ReadPixels resolves too but never creates. Released temporaries stay in a shared pool
 * with their SDL texture, which saves making a new one for the next request of that size. Work
 * that binds a target here puts the previous one back, so it can run in the middle of other
 * drawing.
 */
#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/render/DeferredFade.h"
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {
// Released temporaries wait here for a request of the same size; the oldest go first
// when too many wait.
constexpr size_t kMaxPooled = 8;
std::vector<std::shared_ptr<RenderTexture>>& Pool() {
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    return pool;
}
const ProcessStateEntry kReset{"RenderTexture pool", ProcessLayer::Engine, [] { Pool().clear(); }};
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height), depthBits_(depthBits) {
    assert(width > 0 && height > 0 && "RenderTexture needs a positive size");
}

// The Texture base is destroyed after this body, so DeferredFade drops its reference while the
// object is still whole.
RenderTexture::~RenderTexture() {
    DeferredFade::Forget(*this);  // while it can still be drawn from
}

// A pooled texture with more depth bits also matches, so a request for 0 can receive one made with
// 24. Reused pixels are not cleared here: the caller must clear or overwrite them all.
std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
    auto& pool = Pool();
    auto it = std::find_if(pool.begin(), pool.end(), [&](const auto& rt) {
        return rt->width() == width && rt->height() == height && rt->depth() >= depthBits;
    });
    if (it != pool.end()) {
        auto texture = *it;
        pool.erase(it);
        return texture;
    }
    auto texture = std::make_shared<RenderTexture>(width, height, depthBits);
    texture->SetName("TempBuffer " + std::to_string(width) + "x" + std::to_string(height));
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    auto& pool = Pool();
    // Pooling it twice would let two later requests receive the same texture and draw over each
    // other.
    if (std::find(pool.begin(), pool.end(), texture) != pool.end()) return;  // released twice
    pool.push_back(texture);
    // The ninth waiting texture pushes out the oldest; it is destroyed only if nobody else still
    // holds it.
    if (pool.size() > kMaxPooled) pool.erase(pool.begin());
}

int RenderTexture::pooledCount() {
    return static_cast<int>(Pool().size());
}
void RenderTexture::ClearPool() {
    Pool().clear();
}

bool RenderTexture::Create() {
    if (LiveTexture()) return true;
    RenderBackend* backend = RenderBackend::Current();
    if (!backend) return false;
    SDL_Texture* texture = SDL_CreateTexture(backend->renderer(), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!texture) {
        Log::Error("RenderTexture: cannot create {}x{}: {}", width_, height_, SDL_GetError());
        return false;
    }
    SetLiveTexture(texture);
    // A new SDL target has undefined pixels, so it starts out transparent. This must follow
    // SetLiveTexture, because DiscardContents returns early without a live texture.
    DiscardContents();
    return true;
}

void RenderTexture::Release() {
    DeferredFade::Drop(*this);
    DestroyLiveTexture();
}

bool RenderTexture::IsCreated() {
    return LiveTexture() != nullptr;
}

void RenderTexture::DiscardContents() {
    DeferredFade::Drop(*this);
    SDL_Texture* texture = LiveTexture();
    RenderBackend* backend = RenderBackend::Current();
    if (!texture || !backend) return;
    MarkChanged(false);
    SDL_Renderer* renderer = backend->renderer();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, texture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderTarget(renderer, previous);
}

SDL_Texture* RenderTexture::sdlTexture() {
    DeferredFade::Resolve(*this);  // whoever asks for the texture uses its pixels
    // Still returns nullptr when there is no backend or SDL cannot create the target.
    if (!LiveTexture()) Create();
    return LiveTexture();
}

bool RenderTexture::ReadPixels(std::vector<std::uint8_t>& rgba) const {
    auto* self = const_cast<RenderTexture*>(this);
    DeferredFade::Resolve(*self);
    SDL_Texture* texture = self->LiveTexture();
    RenderBackend* backend = RenderBackend::Current();
    if (!texture || !backend) return false;
    SDL_Renderer* renderer = backend->renderer();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, texture);
    // Four bytes per pixel, in rows without padding: 4x2 pixels need 32 bytes with a pitch of 16.
    // ABGR8888 puts the bytes in r, g, b, a order on little-endian machines.
    rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    int rc =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width_ * 4);
    SDL_SetRenderTarget(renderer, previous);
    return rc == 0;
}

}  // namespace engine
