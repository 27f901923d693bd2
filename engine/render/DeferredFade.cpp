#include "engine/render/DeferredFade.h"

#include <SDL.h>

#include <climits>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/render/Graphics.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PixelMix.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScaledCopyCache.h"

namespace engine {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
// Room for the copies: a picture covering a wide screen is a third taller than it, and a
// fade needs three copies of it (both pictures and their mix).
constexpr int kScreensOfRoom = 5;

// What a render texture holds instead of its pixels: `base`, and `over` mixed in by
// `weight` 256ths when there is one.
struct Kept {
    RenderTexture* target = nullptr;
    Texture* base = nullptr;
    Texture* over = nullptr;
    std::uint32_t weight = 0;
};

// A picture stretched to a shown size, on the CPU: what fades are mixed from.
struct Ingredient {
    PixelBuffer pixels;
    std::uint64_t version = 0;
    long long seenFrame = 0;
};

// A fade mixed at a shown size (a streaming texture: its pixels are written in place).
struct Shown {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;     // of the render texture it shows
    SDL_Rect mixed{0, 0, 0, 0};    // the part mixed for that version
    std::uint64_t generation = 0;  // of the renderer
    long long seenFrame = -1;
};

using SizeKey = std::tuple<const Texture*, int, int>;

struct FadeState {
    std::unordered_map<const Texture*, Kept> kept;
    std::map<SizeKey, Ingredient> ingredients;
    std::map<SizeKey, Shown> shown;
    long long frame = 0;
    std::size_t bytes = 0;
    bool resolving = false;  // making pixels: the draws go through
};

// Never destroyed: textures that die at exit still forget what they kept.
FadeState& S() {
    static auto* state = new FadeState;
    return *state;
}

std::size_t BytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

bool Software() {
    const RenderBackend* backend = RenderBackend::Current();
    return backend && !backend->caps().accelerated;
}

bool Fits(std::size_t more) {
    const RenderBackend* backend = RenderBackend::Current();
    const std::size_t screen = backend ? BytesOf(backend->width(), backend->height()) : 0;
    return S().bytes + more <= std::max(ScaledCopyCache::kMinBytes, kScreensOfRoom * screen);
}

void FreeIngredient(Ingredient& ingredient) {
    S().bytes -= BytesOf(ingredient.pixels.width(), ingredient.pixels.height());
    ingredient.pixels = PixelBuffer();
}

void FreeShown(const SizeKey& key, Shown& shown) {
    if (!shown.texture) return;
    // A texture of an older renderer died with it.
    if (shown.generation == RenderBackend::generation()) SDL_DestroyTexture(shown.texture);
    S().bytes -= BytesOf(std::get<1>(key), std::get<2>(key));
    shown.texture = nullptr;
}

// `texture` stretched to width x height, smooth unless `nearest`; nullptr when it cannot.
const PixelBuffer* IngredientOf(Texture& texture, int width, int height, bool nearest) {
    auto& s = S();
    Ingredient& ingredient = s.ingredients[SizeKey{&texture, width, height}];
    ingredient.seenFrame = s.frame;
    if (!ingredient.pixels.empty() && ingredient.version == texture.contentVersion())
        return &ingredient.pixels;
    FreeIngredient(ingredient);
    if (!Fits(BytesOf(width, height))) return nullptr;
    ingredient.pixels = PixelBuffer::Of(texture, width, height, !nearest);
    if (ingredient.pixels.empty()) return nullptr;
    ingredient.version = texture.contentVersion();
    s.bytes += BytesOf(width, height);
    return &ingredient.pixels;
}

// Drops the entries of `entries` unused for a while, freeing each with `free`.
template <class Entries, class Free>
void Expire(Entries& entries, Free free) {
    const long long frame = S().frame;
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame - it->second.seenFrame > ScaledCopyCache::kKeepFrames) {
            free(it->first, it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

// Whether `inner` lies within `outer`.
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

const ProcessStateEntry kReset{"DeferredFade", ProcessLayer::Engine, [] { DeferredFade::Clear(); }};

}  // namespace

bool DeferredFade::KeepCopy(RenderTexture& target, Texture& picture) {
    auto& s = S();
    if (s.resolving || !Software() || &picture == &target || Pending(picture) ||
        !picture.opaque() || picture.width() != target.width() ||
        picture.height() != target.height())
        return false;
    s.kept[&target] = Kept{&target, &picture, nullptr, 0};
    return true;
}

bool DeferredFade::KeepFade(RenderTexture& target, Texture& over, float alpha) {
    auto& s = S();
    auto it = s.kept.find(&target);
    if (s.resolving || it == s.kept.end() || it->second.over || &over == &target || Pending(over) ||
        !over.opaque() || over.width() != target.width() || over.height() != target.height())
        return false;
    it->second.over = &over;
    it->second.weight = MixWeight(alpha);
    return true;
}

bool DeferredFade::Pending(const Texture& texture) {
    const auto& kept = S().kept;
    return !kept.empty() && kept.count(&texture) != 0;
}

void DeferredFade::Resolve(RenderTexture& target) {
    auto& s = S();
    if (s.kept.empty()) return;
    auto it = s.kept.find(&target);
    if (it == s.kept.end()) return;
    const Kept kept = it->second;
    s.kept.erase(it);
    if (!RenderBackend::Current()) return;
    s.resolving = true;
    {
        const Rect full{0, 0, 1, 1};
        Graphics::TargetScope scope(&target, {1, 1});
        Graphics::DrawRect(full, kept.base, full, Color::white(), BlendMode::Opaque);
        if (kept.over)
            Graphics::DrawRect(full, kept.over, full,
                               {1, 1, 1, static_cast<float>(kept.weight) / 256.f});
    }
    s.resolving = false;
}

void DeferredFade::Drop(const RenderTexture& target) {
    auto& kept = S().kept;
    if (!kept.empty()) kept.erase(&target);
}

void DeferredFade::BeforeChange(const Texture& texture) {
    auto& s = S();
    if (s.kept.empty()) return;
    std::vector<RenderTexture*> readers;
    for (const auto& [target, kept] : s.kept)
        if (kept.base == &texture || kept.over == &texture) readers.push_back(kept.target);
    for (RenderTexture* reader : readers) Resolve(*reader);
}

void DeferredFade::Forget(const Texture& texture) {
    auto& s = S();
    BeforeChange(texture);
    s.kept.erase(&texture);
    for (auto it = s.ingredients.lower_bound(SizeKey{&texture, INT_MIN, INT_MIN});
         it != s.ingredients.end() && std::get<0>(it->first) == &texture;) {
        FreeIngredient(it->second);
        it = s.ingredients.erase(it);
    }
    for (auto it = s.shown.lower_bound(SizeKey{&texture, INT_MIN, INT_MIN});
         it != s.shown.end() && std::get<0>(it->first) == &texture;) {
        FreeShown(it->first, it->second);
        it = s.shown.erase(it);
    }
}

SDL_Texture* DeferredFade::ShownCopy(RenderTexture& target, int width, int height,
                                     const SDL_Rect& visible, bool overhangs, bool intoTexture) {
    auto& s = S();
    auto it = s.kept.find(&target);
    RenderBackend* backend = RenderBackend::Current();
    if (it == s.kept.end() || width <= 0 || height <= 0 || !Software()) return nullptr;
    const SizeKey key{&target, width, height};
    Shown& shown = s.shown[key];
    const std::uint64_t generation = RenderBackend::generation();
    if (shown.texture && shown.generation != generation) FreeShown(key, shown);
    // A size seen for the first time may be a step of a zoom, and a picture drawn into a
    // texture a step of a transition: not worth three copies. A picture alone is copied
    // as usual.
    const bool seenBefore = shown.seenFrame >= 0 && shown.seenFrame + 1 >= s.frame;
    shown.seenFrame = s.frame;
    const Kept kept = it->second;
    if (!shown.texture && (!kept.over || intoTexture || (!seenBefore && !overhangs)))
        return nullptr;
    const bool nearest = target.filterMode() == FilterMode::Point;
    const PixelBuffer* base = IngredientOf(*kept.base, width, height, nearest);
    const PixelBuffer* over = kept.over ? IngredientOf(*kept.over, width, height, nearest) : base;
    if (!base || !over) return nullptr;
    if (!shown.texture) {
        if (!Fits(BytesOf(width, height))) return nullptr;
        shown.texture = SDL_CreateTexture(backend->renderer(), kFormat, SDL_TEXTUREACCESS_STREAMING,
                                          width, height);
        if (!shown.texture) return nullptr;
        shown.generation = generation;
        shown.version = 0;
        s.bytes += BytesOf(width, height);
    }
    // Only the part on the target is mixed (a picture covering the screen overhangs it),
    // the rest when a later draw of the same fade shows it.
    SDL_Rect part{0, 0, width, height};
    if (!SDL_IntersectRect(&visible, &part, &part)) return shown.texture;
    const bool current = shown.version == target.contentVersion();
    if (current && Contains(shown.mixed, part)) return shown.texture;  // mixed already
    if (current) SDL_UnionRect(&part, &shown.mixed, &part);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(shown.texture, &part, &pixels, &pitch) != 0) return nullptr;
    const std::uint32_t weight = kept.over ? kept.weight : 0;
    for (int row = 0; row < part.h; ++row)
        MixPixels(base->row(part.y + row) + part.x, over->row(part.y + row) + part.x,
                  reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) +
                                                   static_cast<std::size_t>(row) * pitch),
                  static_cast<std::size_t>(part.w), weight);
    SDL_UnlockTexture(shown.texture);
    shown.version = target.contentVersion();
    shown.mixed = part;
    return shown.texture;
}

void DeferredFade::BeginFrame() {
    ++S().frame;
    Expire(S().ingredients,
           [](const SizeKey&, Ingredient& ingredient) { FreeIngredient(ingredient); });
    Expire(S().shown, FreeShown);
}

void DeferredFade::Clear() {
    auto& s = S();
    for (auto& [key, ingredient] : s.ingredients) FreeIngredient(ingredient);
    for (auto& [key, shown] : s.shown) FreeShown(key, shown);
    s.ingredients.clear();
    s.shown.clear();
    s.kept.clear();
    s.bytes = 0;
}

std::size_t DeferredFade::bytes() {
    return S().bytes;
}

}  // namespace engine
