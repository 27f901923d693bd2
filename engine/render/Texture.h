#pragma once
// A picture in memory. The pixels stay on the CPU side and are uploaded to the current
// renderer on first use (and again after the renderer changed), so a texture outlives
// backends: tests open a new headless backend per test while the resource cache stays.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture : public Asset {
public:
    // Loads a PNG or JPEG file; nullptr (after a warning log) when it cannot be read. A JPEG
    // cut short loads (its missing part grey) with a warning naming it.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);
    // A texture of width x height pixels filled with one colour.
    static std::shared_ptr<Texture> Solid(int width, int height, Color color);
    // A texture from RGBA bytes, rows from the top (width * height * 4 bytes).
    static std::shared_ptr<Texture> FromPixels(int width, int height,
                                               const std::vector<std::uint8_t>& rgba);
    // Takes ownership of any SDL surface (converted to RGBA); nullptr when it cannot.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // The built-in plain white texture (4 x 4), shared.
    static const std::shared_ptr<Texture>& white();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    // True when every pixel is fully opaque (known for loaded pictures; render textures
    // follow what was drawn into them): such a picture is copied without blending.
    bool opaque() const { return opaque_; }
    // Changes whenever the pixels may have changed, and is never the same for two textures:
    // pictures derived from this one (a copy at the shown size) are kept while it holds.
    std::uint64_t contentVersion() const { return version_; }
    // Drawing code: the pixels changed; `opaque` says whether all of them are now opaque.
    void MarkChanged(bool opaque);
    FilterMode filterMode() const { return filter_; }
    void SetFilterMode(FilterMode mode);

    // The SDL texture for the current backend, uploading if needed; nullptr without a
    // backend. Valid until the backend changes.
    virtual SDL_Texture* sdlTexture();
    // Reads the pixels as RGBA bytes, rows from the top; false when unavailable.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba) const;
    // The CPU copy of the pixels (ARGB8888, the software renderer's format), or nullptr
    // (render textures).
    const SDL_Surface* pixelSurface() const { return pixels_; }

protected:
    Texture(int width, int height);
    // Takes ownership of an RGBA32 surface.
    explicit Texture(SDL_Surface* surface);
    // The GPU texture if it belongs to the current backend, else nullptr (forgotten).
    SDL_Texture* LiveTexture();
    void SetLiveTexture(SDL_Texture* texture);
    void DestroyLiveTexture();
    void ApplyFilter(SDL_Texture* texture) const;

    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;

private:
    static std::uint64_t NextVersion();

    std::uint64_t version_ = NextVersion();
    SDL_Surface* pixels_ = nullptr;  // owned CPU copy; nullptr for render textures
    SDL_Texture* gpu_ = nullptr;     // belongs to the backend of gpuGeneration_
    std::uint64_t gpuGeneration_ = 0;
    FilterMode filter_ = FilterMode::Bilinear;
};

}  // namespace engine
