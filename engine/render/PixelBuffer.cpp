/*
 * Wraps an owned ARGB8888 SDL surface as a value that can be copied, moved, stretched and turned
 * into a texture. Pixels come in through Of or are written row by row, and leave through
 * ToTexture, which gives the surface away. Failures are reported as an empty buffer: the helpers
 * return nullptr for a bad size or a failed SDL call, and a null surface_ is the empty state.
 */
#include "engine/render/PixelBuffer.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_Surface* NewSurface(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
}

// `from` stretched into a new surface (or copied at the same size).
SDL_Surface* StretchedSurface(SDL_Surface* from, int width, int height, bool smooth) {
    SDL_Surface* into = NewSurface(width, height);
    // Either one may be missing; SDL_FreeSurface ignores null.
    if (!from || !into) {
        SDL_FreeSurface(into);
        return nullptr;
    }
    // An equal size needs only a pixel copy. The soft stretches work between surfaces of one
    // format, which is why Of turns away a CPU copy in another.
    const int rc = width == from->w && height == from->h
                       ? SDL_ConvertPixels(width, height, from->format->format, from->pixels,
                                           from->pitch, kFormat, into->pixels, into->pitch)
                   : smooth ? SDL_SoftStretchLinear(from, nullptr, into, nullptr)
                            : SDL_SoftStretch(from, nullptr, into, nullptr);
    if (rc != 0) {
        SDL_FreeSurface(into);
        return nullptr;
    }
    return into;
}

}  // namespace

PixelBuffer::PixelBuffer(int width, int height) : surface_(NewSurface(width, height)) {}

PixelBuffer PixelBuffer::Of(Texture& texture, int width, int height, bool smooth) {
    if (const SDL_Surface* cpu = texture.pixelSurface()) {
        if (cpu->format->format != kFormat) return {};
        return PixelBuffer(StretchedSurface(const_cast<SDL_Surface*>(cpu), width, height, smooth));
    }
    // A render texture: its pixels read back first.
    std::vector<std::uint8_t> rgba;
    PixelBuffer read(texture.width(), texture.height());
    // The order matters: row(0) dereferences the surface, so emptiness is tested first. ABGR8888
    // describes bytes lying as R, G, B, A in memory on a little-endian machine.
    if (read.empty() || !texture.ReadPixels(rgba) ||
        SDL_ConvertPixels(read.width(), read.height(), SDL_PIXELFORMAT_ABGR8888, rgba.data(),
                          read.width() * 4, kFormat, read.row(0), read.surface_->pitch) != 0)
        return {};
    // Without std::move the conditional expression would copy the pixels.
    return read.width() == width && read.height() == height ? std::move(read)
                                                            : read.Stretched(width, height, smooth);
}

PixelBuffer::PixelBuffer(const PixelBuffer& other)
    : surface_(other.surface_ ? SDL_DuplicateSurface(other.surface_) : nullptr) {}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
    // Copies into a temporary, then swaps through the move assignment; the old pixels are freed
    // with the temporary.
    if (this != &other) *this = PixelBuffer(other);
    return *this;
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)) {}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
    // The old surface goes to other, whose destructor frees it. Moving a buffer onto itself
    // changes nothing.
    std::swap(surface_, other.surface_);
    return *this;
}

PixelBuffer::~PixelBuffer() {
    SDL_FreeSurface(surface_);
}

int PixelBuffer::width() const {
    return surface_ ? surface_->w : 0;
}
int PixelBuffer::height() const {
    return surface_ ? surface_->h : 0;
}

// Steps by the pitch in bytes, which may exceed width * 4, so one row must not be run on into the
// next. The buffer must not be empty and y must lie in 0..height - 1; neither is checked.
std::uint32_t* PixelBuffer::row(int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) +
                                            static_cast<std::size_t>(y) * surface_->pitch);
}
const std::uint32_t* PixelBuffer::row(int y) const {
    return const_cast<PixelBuffer*>(this)->row(y);
}

PixelBuffer PixelBuffer::Stretched(int width, int height, bool smooth) const {
    return PixelBuffer(StretchedSurface(surface_, width, height, smooth));
}

std::shared_ptr<Texture> PixelBuffer::ToTexture() && {
    // The member is nulled as the surface is handed over, so the destructor does not free it a
    // second time.
    return Texture::FromSurface(std::exchange(surface_, nullptr));
}

}  // namespace engine
