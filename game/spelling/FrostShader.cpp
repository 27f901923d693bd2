#include "game/spelling/FrostShader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PixelMix.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace grovekeep {

namespace {

// Tuning of the look.
struct FrostLook {
    int blurTaps = 6;                              // copies averaged for the blur
    float blurRadius = 0.012f;                     // at full frost, share of the picture
    engine::Color iceTint{0.86f, 0.93f, 1.0f, 1};  // milky blue-white layer
    float iceOpacity = 0.62f;                      // of the milky layer at full frost
    int crystalSize = 512;                         // pixels of the crystal texture (square)
    int crystalCount = 140;                        // ice needles grown from seeds
    float crystalOpacity = 0.95f;                  // of the crystal layer at full frost (< 1)
};
constexpr FrostLook kLook{};
constexpr std::uint32_t kNeedleColour = 0xf5faffu;  // the needles' white, 0xRRGGBB

std::uint32_t Argb(engine::Color c) {
    auto channel = [](float v) {
        return static_cast<std::uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
    };
    return 0xff000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// Ice needles: short branching strokes, denser towards the edges like frost on a window.
// Always the same pattern (fixed seed) so screenshots and tests are repeatable.
engine::PixelBuffer MakeCrystals() {
    const int n = kLook.crystalSize;
    std::vector<float> alpha(static_cast<size_t>(n) * n, 0.0f);
    std::mt19937 rng(20261223u);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    auto plot = [&](float x, float y, float a) {
        int ix = static_cast<int>(x), iy = static_cast<int>(y);
        if (ix < 0 || iy < 0 || ix >= n || iy >= n) return;
        float& p = alpha[static_cast<size_t>(iy) * n + ix];
        p = std::min(1.0f, p + a);
    };
    auto stroke = [&](auto&& self, float x, float y, float dir, float len, float a,
                      int depth) -> void {
        const float dx = std::cos(dir), dy = std::sin(dir);
        for (float t = 0; t < len; t += 0.7f) {
            plot(x + dx * t, y + dy * t, a);
            plot(x + dx * t + 1, y + dy * t, a * 0.35f);
        }
        if (depth <= 0) return;
        for (int b = 0; b < 3; ++b) {
            float at = len * (0.3f + 0.6f * u(rng));
            float side = (b % 2 == 0 ? 1.0f : -1.0f) * (0.6f + 0.5f * u(rng));
            self(self, x + dx * at, y + dy * at, dir + side, len * 0.45f, a * 0.8f, depth - 1);
        }
    };
    for (int i = 0; i < kLook.crystalCount; ++i) {
        // Seeds favour the border of the picture.
        float x = u(rng) * n, y = u(rng) * n;
        float edge = std::min(std::min(x, n - x), std::min(y, n - y)) / (n * 0.5f);
        if (u(rng) < edge * 0.7f) continue;
        stroke(stroke, x, y, u(rng) * 6.2832f, 20.0f + 50.0f * u(rng), 0.55f, 2);
    }
    engine::PixelBuffer crystals(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // A fine grain everywhere plus the needles.
            float edge = std::min(std::min(x, n - 1 - x), std::min(y, n - 1 - y)) / (n * 0.5f);
            float grain = (0.18f + 0.3f * (1.0f - edge)) * u(rng);
            float a = std::min(1.0f, alpha[static_cast<size_t>(y) * n + x] + grain);
            crystals.row(y)[x] = static_cast<std::uint32_t>(a * 255.0f) << 24 | kNeedleColour;
        }
    }
    return crystals;
}

// Pixels mixed towards one colour, each by its own weight in 256ths.
void MixTowards(std::uint32_t* pixels, const std::uint8_t* weights, std::size_t count,
                std::uint32_t colour) {
    const std::uint32_t crb = colour & 0xff00ffu, cg = colour & 0xff00u;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t a = weights[i], keep = 256 - a, p = pixels[i];
        const std::uint32_t rb = ((p & 0xff00ffu) * keep + crb * a) >> 8;
        const std::uint32_t g = ((p & 0xff00u) * keep + cg * a) >> 8;
        pixels[i] = 0xff000000u | (rb & 0xff00ffu) | (g & 0xff00u);
    }
}

// The picture blended with its frosted copy by "_BlendAmount". The copy (blurred, under a
// milky layer and ice needles) is computed once per picture and kept, so a redraw while
// the frost melts is a fade of one picture into the other.
class FrostShader : public engine::Shader {
public:
    void SetDefaults(engine::Material& material) const override {
        material.SetFloat("_BlendAmount", 0);
    }

    void Render(engine::Texture* source, const engine::Material& material) const override {
        const float amount = std::clamp(material.GetFloat("_BlendAmount", 0), 0.0f, 1.0f);
        const engine::Rect full{0, 0, 1, 1};
        engine::Graphics::DrawRect(full, source, full, engine::Color::white(),
                                   engine::BlendMode::Opaque);
        if (amount <= 0.001f || !source) return;
        engine::Texture* frosted = FrostedCopy(*source);
        if (!frosted) return;
        engine::Graphics::DrawRect(full, frosted, full, {1, 1, 1, amount});
    }

private:
    engine::Texture* FrostedCopy(engine::Texture& source) const {
        if (frosted_ && frostedOf_ == &source && frostedPath_ == source.resourcePath() &&
            frosted_->width() == source.width() && frosted_->height() == source.height())
            return frosted_.get();
        frosted_.reset();
        const int w = source.width(), h = source.height();
        // The blur and the milky layer at half the size: blurred, it looks the same and
        // costs a quarter; the needles go on at the full size, crisp.
        const int hw = std::max(1, w / 2), hh = std::max(1, h / 2);
        const engine::PixelBuffer half = engine::PixelBuffer::Of(source, hw, hh);
        engine::PixelBuffer blurred = half;
        // Blur: the running mean of shifted copies (copy i mixed in at 1 / (i + 1)).
        for (int i = 1; i <= kLook.blurTaps && !half.empty(); ++i) {
            const float angle =
                6.2832f * static_cast<float>(i) / static_cast<float>(kLook.blurTaps);
            const int dx = static_cast<int>(std::cos(angle) * kLook.blurRadius * hw);
            const int dy = static_cast<int>(-std::sin(angle) * kLook.blurRadius * hh);
            const std::uint32_t weight = engine::MixWeight(1.0f / static_cast<float>(i + 1));
            const int x0 = std::max(0, dx), x1 = std::min(hw, hw + dx);
            for (int y = std::max(0, dy); y < std::min(hh, hh + dy) && x1 > x0; ++y)
                engine::MixPixels(blurred.row(y) + x0, half.row(y - dy) + (x0 - dx),
                                  blurred.row(y) + x0, static_cast<std::size_t>(x1 - x0), weight);
        }
        const std::vector<std::uint32_t> ice(static_cast<std::size_t>(hw), Argb(kLook.iceTint));
        for (int y = 0; y < blurred.height(); ++y)
            engine::MixPixels(blurred.row(y), ice.data(), blurred.row(y), ice.size(),
                              engine::MixWeight(kLook.iceOpacity));
        engine::PixelBuffer frosted = blurred.Stretched(w, h);
        if (frosted.empty()) return nullptr;
        const std::vector<std::uint8_t>& needles = NeedleWeights(w, h);
        for (int y = 0; y < h; ++y)
            MixTowards(frosted.row(y), &needles[static_cast<std::size_t>(y) * w],
                       static_cast<std::size_t>(w), kNeedleColour);
        frosted_ = std::move(frosted).ToTexture();
        frostedOf_ = &source;
        frostedPath_ = source.resourcePath();
        return frosted_.get();
    }

    // How strongly the needles cover each pixel of a picture of that size, in 256ths
    // (below 256: they never cover it fully).
    const std::vector<std::uint8_t>& NeedleWeights(int w, int h) const {
        if (needlesWidth_ == w && needlesHeight_ == h) return needles_;
        static const engine::PixelBuffer crystals = MakeCrystals();
        const engine::PixelBuffer stretched = crystals.Stretched(w, h);
        needles_.assign(static_cast<std::size_t>(w) * h, 0);
        for (int y = 0; y < stretched.height(); ++y)
            for (int x = 0; x < w; ++x)
                needles_[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(
                    engine::MixWeight(static_cast<float>(stretched.row(y)[x] >> 24) / 255.f *
                                      kLook.crystalOpacity));
        needlesWidth_ = w;
        needlesHeight_ = h;
        return needles_;
    }

    // The copy of the last picture drawn (a view shows one picture at a time).
    mutable std::shared_ptr<engine::Texture> frosted_;
    mutable const engine::Texture* frostedOf_ = nullptr;
    mutable std::string frostedPath_;  // with the address: a new picture at a freed address is not
                                       // taken for the old
    mutable std::vector<std::uint8_t> needles_;
    mutable int needlesWidth_ = 0, needlesHeight_ = 0;
};

}  // namespace

void RegisterFrostShader() {
    engine::Shader::Register("Shaders/Frost", [] { return std::make_shared<FrostShader>(); });
}

}  // namespace grovekeep
