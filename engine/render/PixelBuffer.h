#pragma once
// A picture on the CPU as ARGB words, rows from the top: for effects that compute their
// pixels (a frost) rather than draw them. It becomes a texture without a copy.
#include <cstdint>
#include <memory>

struct SDL_Surface;

namespace engine {

class Texture;

class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height);
    // The pixels of a texture (its CPU copy, or read back from a render texture) at
    // width x height, stretched smoothly (or with the nearest texel); empty when they
    // cannot be had.
    static PixelBuffer Of(Texture& texture, int width, int height, bool smooth = true);
    PixelBuffer(const PixelBuffer& other);
    PixelBuffer& operator=(const PixelBuffer& other);
    PixelBuffer(PixelBuffer&& other) noexcept;
    PixelBuffer& operator=(PixelBuffer&& other) noexcept;
    ~PixelBuffer();

    int width() const;
    int height() const;
    bool empty() const { return surface_ == nullptr; }
    std::uint32_t* row(int y);
    const std::uint32_t* row(int y) const;

    // This picture at width x height, with smooth (bilinear) sampling unless not `smooth`.
    PixelBuffer Stretched(int width, int height, bool smooth = true) const;
    // A texture of these pixels, which it takes (the buffer is empty afterwards); nullptr
    // when the buffer is.
    std::shared_ptr<Texture> ToTexture() &&;

private:
    explicit PixelBuffer(SDL_Surface* surface) : surface_(surface) {}
    SDL_Surface* surface_ = nullptr;  // ARGB8888, owned
};

}  // namespace engine
