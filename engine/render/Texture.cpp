/*
 * Holds a picture as a CPU surface and makes an SDL texture of it when the current renderer first
 * needs one. Files pass from LoadFile through FromSurface, raw bytes and solid colours through
 * FromPixels, and both paths work out whether the picture is opaque. The uploaded texture is
 * stored with the generation of its renderer, and LiveTexture() compares the two before the handle
 * is used. MarkChanged() gives the picture a new version, by which copies derived from older
 * pixels are recognised as stale.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/DeferredFade.h"
#include "engine/render/PicturePrefetch.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ScaledCopyCache.h"

namespace engine {

namespace {

// Answers true only when the end marker was looked for and not found: another extension, or a file
// that cannot be opened or read, gives false and so no warning.
bool IsCutShortJpeg(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext != ".jpg" && ext != ".jpeg") return false;
    // The decoder fills what a cut file lacks with grey and says nothing. A whole JPEG ends
    // with the marker FF D9 (a few bytes of padding may follow); inside the coded data an FF
    // is always followed by 00 or a restart marker, so FF D9 near the end is that marker.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    // The file was opened at its end, so the position is its size. A 40-byte file gives a tail of
    // 40 and is read from offset 0.
    const std::streamoff size = in.tellg();
    const std::streamoff tail = std::min<std::streamoff>(size, 64);
    std::string bytes(static_cast<size_t>(tail), '\0');
    in.seekg(size - tail);
    if (!in.read(bytes.data(), tail)) return false;
    return bytes.find("\xFF\xD9") == std::string::npos;
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
    SDL_Surface* loaded = PicturePrefetch::Take(file);
    if (!loaded) loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        Log::Warning("Texture: cannot load {}: {}", file.string(), IMG_GetError());
        return nullptr;
    }
    if (IsCutShortJpeg(file))
        Log::Warning(
            "Texture: {} is cut short (no end-of-picture marker); its lower part shows "
            "grey",
            file.string());
    // FromSurface owns `loaded` from here on, even when it fails, so it must not be freed or read
    // afterwards.
    auto texture = FromSurface(loaded);
    if (!texture) Log::Warning("Texture: cannot convert {}: {}", file.string(), SDL_GetError());
    return texture;
}

namespace {
// The CPU copy is kept in the software renderer's format: uploads and fades read it as it is.
constexpr Uint32 kCpuFormat = SDL_PIXELFORMAT_ARGB8888;

// Whether a 32-bit surface with alpha in its top byte has full alpha everywhere.
bool AllOpaque(const SDL_Surface* rgba) {
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, which may exceed w * 4 when they are padded. On a
        // little-endian machine ARGB8888 lies in memory as B, G, R, A, so byte 3 is alpha.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}
}  // namespace

std::uint64_t Texture::NextVersion() {
    // One counter serves all textures, so a version also tells two textures apart.
    static std::uint64_t counter = 0;
    return ++counter;
}

void Texture::MarkChanged(bool opaque) {
    DeferredFade::BeforeChange(*this);  // fades kept from its pixels are made from the old ones
    opaque_ = opaque;
    // ScaledCopyCache::Find compares this number with the one its copy was made at, and drops or
    // restretches the copy when they differ.
    version_ = NextVersion();
}

// Consumes the surface on success and on failure. Opacity is judged from the original format
// because conversion adds an alpha channel and frees the original. A palette may hold alpha and a
// colour key becomes transparency, so neither counts as known opaque; such pictures are scanned
// after conversion.
std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    // A picture without an alpha channel (a JPEG) is opaque without looking at it.
    const bool knownOpaque = !SDL_ISPIXELFORMAT_ALPHA(surface->format->format) &&
                             surface->format->palette == nullptr &&
                             SDL_HasColorKey(surface) == SDL_FALSE;
    SDL_Surface* rgba = surface;
    if (surface->format->format != kCpuFormat) {
        rgba = SDL_ConvertSurfaceFormat(surface, kCpuFormat, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture(rgba));
    texture->opaque_ = knownOpaque || AllOpaque(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color color) {
    auto channel = [](float v) {
        // Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, while 1.2 is clamped first
        // and gives 255.
        return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
    };
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = channel(color.r);
        rgba[i + 1] = channel(color.g);
        rgba[i + 2] = channel(color.b);
        rgba[i + 3] = channel(color.a);
    }
    return FromPixels(width, height, rgba);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height,
                                             const std::vector<std::uint8_t>& rgba) {
    assert(rgba.size() == static_cast<size_t>(width) * height * 4 &&
           "FromPixels: wrong byte count");
    // Repeats the assert's test for builds with NDEBUG, where the assert is gone; a short buffer
    // would otherwise be read past its end.
    if (rgba.size() != static_cast<size_t>(width) * height * 4) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kCpuFormat);
    if (!surface ||
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4,
                          kCpuFormat, surface->pixels, surface->pitch) != 0) {
        Log::Error("Texture: cannot create a {}x{} surface: {}", width, height, SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture(surface));
    texture->opaque_ = AllOpaque(surface);
    return texture;
}

const std::shared_ptr<Texture>& Texture::white() {
    // Built on the first call and held until exit. Its destructor then still calls
    // ScaledCopyCache::Forget, which works because that cache's state is never destroyed.
    static const std::shared_ptr<Texture> white = [] {
        auto t = Solid(4, 4, Color{1, 1, 1, 1});
        t->SetName("white");
        return t;
    }();
    return white;
}

Texture::Texture(int width, int height) : width_(width), height_(height) {}

Texture::Texture(SDL_Surface* surface)
    : width_(surface->w), height_(surface->h), pixels_(surface) {}

// ScaledCopyCache keys its copies by the texture's address, so they must go now: a later texture
// could be allocated at the same address.
Texture::~Texture() {
    DeferredFade::Forget(*this);
    ScaledCopyCache::Forget(this);
    DestroyLiveTexture();
    if (pixels_) SDL_FreeSurface(pixels_);
}

void Texture::SetFilterMode(FilterMode mode) {
    filter_ = mode;
    // Without a live texture the mode is only stored; SetLiveTexture applies it after the upload.
    if (SDL_Texture* live = LiveTexture()) ApplyFilter(live);
}

void Texture::ApplyFilter(SDL_Texture* texture) const {
    SDL_SetTextureScaleMode(
        texture, filter_ == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

SDL_Texture* Texture::LiveTexture() {
    // Destroying a renderer destroys its textures too, so an outdated handle is just cleared;
    // passing it to SDL_DestroyTexture would touch freed memory.
    if (gpu_ && gpuGeneration_ != RenderBackend::generation())
        gpu_ = nullptr;  // died with its renderer
    return gpu_;
}

void Texture::SetLiveTexture(SDL_Texture* texture) {
    // The old texture is destroyed first, so the argument must not be the handle already held. The
    // new one must belong to the current renderer, since it is stamped with that generation.
    DestroyLiveTexture();
    gpu_ = texture;
    gpuGeneration_ = RenderBackend::generation();
    if (gpu_) ApplyFilter(gpu_);
}

void Texture::DestroyLiveTexture() {
    if (SDL_Texture* live = LiveTexture()) SDL_DestroyTexture(live);
    gpu_ = nullptr;
}

SDL_Texture* Texture::sdlTexture() {
    if (SDL_Texture* live = LiveTexture()) return live;
    RenderBackend* backend = RenderBackend::Current();
    if (!backend || !pixels_) return nullptr;
    // In the target's pixel format a copy needs no conversion per pixel.
    SDL_Surface* converted = nullptr;
    const Uint32 format = backend->textureFormat();
    // If this conversion fails, the CPU surface itself is uploaded and SDL converts it.
    if (format != SDL_PIXELFORMAT_UNKNOWN && format != pixels_->format->format)
        converted = SDL_ConvertSurfaceFormat(pixels_, format, 0);
    SDL_Texture* uploaded =
        SDL_CreateTextureFromSurface(backend->renderer(), converted ? converted : pixels_);
    // The upload has copied the pixels, so the temporary can go. pixels_ stays, ready for an
    // upload to the next renderer.
    if (converted) SDL_FreeSurface(converted);
    if (!uploaded) {
        Log::Error("Texture: cannot upload {} ({}x{}): {}", name(), width_, height_,
                   SDL_GetError());
        return nullptr;
    }
    SetLiveTexture(uploaded);
    return uploaded;
}

bool Texture::ReadPixels(std::vector<std::uint8_t>& rgba) const {
    // Works without a renderer, as it reads the CPU copy. When there is none, `rgba` is left as it
    // was.
    if (!pixels_) return false;
    rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    // Output rows are packed at width * 4 bytes, whatever the surface's pitch: a 3 x 2 picture
    // gives 24 bytes.
    return SDL_ConvertPixels(width_, height_, kCpuFormat, pixels_->pixels, pixels_->pitch,
                             SDL_PIXELFORMAT_ABGR8888, rgba.data(), width_ * 4) == 0;
}

}  // namespace engine
