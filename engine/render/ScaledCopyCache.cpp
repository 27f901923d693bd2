#include "engine/render/ScaledCopyCache.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <map>
#include <tuple>

#include "engine/core/ProcessState.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using Key = std::tuple<const Texture*, int, int, int, int, int, int, std::uint32_t>;

struct Entry {
    std::uint64_t version = 0;     // of the texture when seen or copied
    std::uint64_t generation = 0;  // of the renderer the copy belongs to
    long long seenFrame = -1;      // last frame it was asked for
    SDL_Texture* copy = nullptr;
    std::size_t bytes = 0;
    bool rough = false;        // stretched with the nearest texel while the picture changed
    bool intoTexture = false;  // last drawn into a render texture only
};

// A copy no picture uses any more, kept for the next copy of its size: a page turn makes
// copies of the same size again and again, and a new one costs its memory's first touch
// (about as much as the stretch itself).
struct Spare {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t generation = 0;
};
constexpr size_t kMaxSpares = 2;
constexpr int kSizesPerPicture = 2;
constexpr std::size_t kSpareMinBytes = 1u << 20;  // small copies are made anew cheaply

struct CacheState {
    std::map<Key, Entry> entries;
    std::vector<Spare> spares;  // oldest first
    long long frame = 0;
    std::size_t bytes = 0;       // of the copies in use
    std::size_t spareBytes = 0;  // of the spares
};

// Never destroyed: textures that die at exit still forget their copies.
CacheState& S() {
    static auto* state = new CacheState;
    return *state;
}

std::size_t BytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

void DropSpare(size_t i) {
    auto& s = S();
    const Spare spare = s.spares[i];
    // A copy of an older renderer died with it.
    if (spare.generation == RenderBackend::generation()) SDL_DestroyTexture(spare.texture);
    s.spareBytes -= BytesOf(spare.width, spare.height);
    s.spares.erase(s.spares.begin() + static_cast<std::ptrdiff_t>(i));
}

// Gives up an entry's copy; `keep` puts it aside as a spare.
void Free(Entry& entry, bool keep = true) {
    auto& s = S();
    if (entry.copy && entry.generation == RenderBackend::generation()) {
        int w = 0, h = 0;
        SDL_QueryTexture(entry.copy, nullptr, nullptr, &w, &h);
        if (keep && BytesOf(w, h) >= kSpareMinBytes) {
            s.spares.push_back({entry.copy, w, h, entry.generation});
            s.spareBytes += BytesOf(w, h);
            if (s.spares.size() > kMaxSpares) DropSpare(0);
        } else {
            SDL_DestroyTexture(entry.copy);
        }
    }
    entry.copy = nullptr;
    s.bytes -= entry.bytes;
    entry.bytes = 0;
}

// A spare copy of that size of the current renderer, or nullptr.
SDL_Texture* TakeSpare(int width, int height) {
    auto& s = S();
    for (size_t i = s.spares.size(); i-- > 0;) {
        const Spare spare = s.spares[i];
        if (spare.width != width || spare.height != height ||
            spare.generation != RenderBackend::generation())
            continue;
        s.spareBytes -= BytesOf(width, height);
        s.spares.erase(s.spares.begin() + static_cast<std::ptrdiff_t>(i));
        return spare.texture;
    }
    return nullptr;
}

// Frees spares, then the least recently drawn copies, until `needed` more bytes fit.
bool MakeRoom(std::size_t needed) {
    auto& s = S();
    const std::size_t room = ScaledCopyCache::maxBytes();
    if (needed > room) return false;
    while (s.bytes + s.spareBytes + needed > room) {
        if (!s.spares.empty()) {
            DropSpare(0);
            continue;
        }
        Entry* oldest = nullptr;
        for (auto& [key, entry] : s.entries)
            if (entry.copy && (!oldest || entry.seenFrame < oldest->seenFrame)) oldest = &entry;
        if (!oldest) return false;
        Free(*oldest, false);
    }
    return true;
}

// Stretches the picture into `into` (a new copy when nullptr); nearest texel when `rough`.
SDL_Texture* Stretch(Texture& texture, const SDL_Rect& src, int width, int height,
                     std::uint32_t rgb, SDL_Texture* into, bool rough) {
    RenderBackend* backend = RenderBackend::Current();
    SDL_Texture* source = texture.sdlTexture();
    if (!backend || !source) return nullptr;
    SDL_Renderer* renderer = backend->renderer();
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(source, &mode);
    SDL_Texture* copy = into ? into
                             : SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) return nullptr;
    SDL_SetTextureScaleMode(copy, mode);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, copy);
    if (rough) SDL_SetTextureScaleMode(source, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopy(renderer, source, &src, nullptr);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(source, mode);
    SDL_SetRenderTarget(renderer, previous);
    return copy;
}

const ProcessStateEntry kReset{"ScaledCopyCache", ProcessLayer::Engine,
                               [] { ScaledCopyCache::Clear(); }};

}  // namespace

SDL_Texture* ScaledCopyCache::Find(Texture& texture, const SDL_Rect& src, int width, int height,
                                   std::uint32_t rgb, bool* changing, bool overhangs,
                                   bool intoTexture) {
    if (width <= 0 || height <= 0 || width * height < kSmallestCopyPixels) return nullptr;
    auto& s = S();
    Entry& entry = s.entries[Key{&texture, src.x, src.y, src.w, src.h, width, height, rgb}];
    const std::uint64_t version = texture.contentVersion();
    const std::uint64_t generation = RenderBackend::generation();
    const bool changed =
        entry.seenFrame >= 0 && entry.seenFrame + 1 >= s.frame && entry.version != version;
    if (changing) *changing = changed;
    if (entry.copy && entry.generation != generation) Free(entry);
    if (entry.copy && entry.version != version) {
        if (overhangs && changed) {
            entry.version = version;
            entry.seenFrame = s.frame;
            entry.rough = true;
            entry.intoTexture = intoTexture;
            return Stretch(texture, src, width, height, rgb, entry.copy, true);
        }
        Free(entry);
    }
    const bool seenBefore = entry.seenFrame >= 0 && entry.seenFrame < s.frame &&
                            entry.version == version && entry.generation == generation;
    entry.version = version;
    entry.generation = generation;
    // Drawn on the screen in this frame already: that draw counts.
    entry.intoTexture = intoTexture && (entry.seenFrame != s.frame || entry.intoTexture);
    entry.seenFrame = s.frame;
    if (entry.copy) {
        if (entry.rough && !intoTexture) {  // it holds still on the screen now: smooth again
            entry.rough = false;
            Stretch(texture, src, width, height, rgb, entry.copy, false);
        }
        return entry.copy;
    }
    if (!seenBefore && !overhangs) return nullptr;
    // Two sizes per picture at most: a picture that settles after a zoom keeps only its
    // last ones, and a page's picture keeps its copy for the screen and for a transition's
    // snapshot of the page (made again at every turn otherwise).
    Entry* oldest = nullptr;
    int sizes = 0;
    for (auto& [key, other] : s.entries)
        if (other.copy && std::get<0>(key) == &texture && std::get<1>(key) == src.x &&
            std::get<2>(key) == src.y && std::get<3>(key) == src.w && std::get<4>(key) == src.h &&
            std::get<7>(key) == rgb && &other != &entry) {
            ++sizes;
            if (!oldest || other.seenFrame < oldest->seenFrame) oldest = &other;
        }
    if (sizes >= kSizesPerPicture) Free(*oldest);
    const std::size_t bytes = BytesOf(width, height);
    SDL_Texture* spare = TakeSpare(width, height);
    if (!MakeRoom(bytes)) {
        if (spare) SDL_DestroyTexture(spare);
        return nullptr;
    }
    const bool rough = changed || (overhangs && !seenBefore);
    entry.copy = Stretch(texture, src, width, height, rgb, spare, rough);
    if (!entry.copy) return nullptr;
    entry.rough = rough;
    entry.bytes = bytes;
    s.bytes += bytes;
    return entry.copy;
}

void ScaledCopyCache::BeginFrame() {
    auto& s = S();
    ++s.frame;
    for (auto it = s.entries.begin(); it != s.entries.end();) {
        if (s.frame - it->second.seenFrame > kKeepFrames) {
            Free(it->second);
            it = s.entries.erase(it);
        } else {
            ++it;
        }
    }
}

void ScaledCopyCache::Forget(const Texture* texture) {
    auto& s = S();
    if (s.entries.empty()) return;
    auto it = s.entries.lower_bound(
        Key{texture, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, 0});
    while (it != s.entries.end() && std::get<0>(it->first) == texture) {
        Free(it->second);
        it = s.entries.erase(it);
    }
}

void ScaledCopyCache::Clear() {
    auto& s = S();
    for (auto& [key, entry] : s.entries) Free(entry, false);
    s.entries.clear();
    while (!s.spares.empty()) DropSpare(0);
    s.bytes = 0;
}

std::size_t ScaledCopyCache::bytes() {
    return S().bytes;
}

std::size_t ScaledCopyCache::spareBytes() {
    return S().spareBytes;
}

std::size_t ScaledCopyCache::maxBytes() {
    const RenderBackend* backend = RenderBackend::Current();
    const std::size_t screen =
        backend ? static_cast<std::size_t>(backend->width()) * backend->height() * 4 : 0;
    return std::max(kMinBytes, 3 * screen);
}

bool ScaledCopyCache::SmoothingPending() {
    const auto& s = S();
    for (const auto& [key, entry] : s.entries)
        if (entry.copy && entry.rough && entry.seenFrame == s.frame && !entry.intoTexture)
            return true;
    return false;
}

int ScaledCopyCache::count() {
    int n = 0;
    for (const auto& [key, entry] : S().entries) n += entry.copy ? 1 : 0;
    return n;
}

}  // namespace engine
