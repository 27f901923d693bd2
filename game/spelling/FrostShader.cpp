#include "game/spelling/FrostShader.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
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
    float crystalOpacity = 0.95f;                  // of the crystal layer at full frost
};
constexpr FrostLook kLook{};

// Ice needles: short branching strokes, denser towards the edges like frost on a window.
// Always the same pattern (fixed seed) so screenshots and tests are repeatable.
std::shared_ptr<engine::Texture> MakeCrystals() {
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
    std::vector<std::uint8_t> rgba(static_cast<size_t>(n) * n * 4);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // A fine grain everywhere plus the needles.
            float edge = std::min(std::min(x, n - 1 - x), std::min(y, n - 1 - y)) / (n * 0.5f);
            float grain = (0.18f + 0.3f * (1.0f - edge)) * u(rng);
            float a = std::min(1.0f, alpha[static_cast<size_t>(y) * n + x] + grain);
            size_t o = (static_cast<size_t>(y) * n + x) * 4;
            rgba[o] = 245;
            rgba[o + 1] = 250;
            rgba[o + 2] = 255;
            rgba[o + 3] = static_cast<std::uint8_t>(a * 255.0f);
        }
    }
    return engine::Texture::FromPixels(n, n, rgba);
}

// The picture blended with its frosted copy by "_BlendAmount". The copy (blurred, under a
// milky layer and ice needles) is made once per picture and kept, so a redraw while the
// frost melts costs two copies of the picture.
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
        engine::RenderTexture* frosted = FrostedCopy(source);
        if (!frosted) return;
        engine::Graphics::DrawRect(full, frosted, full, {1, 1, 1, amount});
    }

private:
    engine::RenderTexture* FrostedCopy(engine::Texture* source) const {
        if (frosted_ && frostedOf_ == source && frostedPath_ == source->resourcePath() &&
            frosted_->IsCreated() && frosted_->width() == source->width() &&
            frosted_->height() == source->height()) {
            return frosted_.get();
        }
        if (!frosted_ || frosted_->width() != source->width() ||
            frosted_->height() != source->height()) {
            frosted_ = std::make_shared<engine::RenderTexture>(source->width(), source->height());
        }
        if (!frosted_->Create()) return nullptr;
        frostedOf_ = source;
        frostedPath_ = source->resourcePath();
        const engine::Rect full{0, 0, 1, 1};
        // The blur and the milky layer at half the size: blurred, it looks the same and costs a
        // quarter (it was most of a card's load); the needles go on at the full size, crisp.
        const int w = std::max(1, source->width() / 2), h = std::max(1, source->height() / 2);
        for (auto* half : {&half_, &blurred_})
            if (!*half || (*half)->width() != w || (*half)->height() != h)
                *half = std::make_shared<engine::RenderTexture>(w, h);
        if (!half_->Create() || !blurred_->Create()) return nullptr;
        {
            engine::Graphics::TargetScope scope(half_.get(), {1, 1});
            engine::Graphics::DrawRect(full, source, full, engine::Color::white(),
                                       engine::BlendMode::Opaque);
        }
        {
            engine::Graphics::TargetScope scope(blurred_.get(), {1, 1});
            engine::Graphics::DrawRect(full, half_.get(), full, engine::Color::white(),
                                       engine::BlendMode::Opaque);
            // Blur: the running mean of shifted copies (copy i drawn at alpha 1 / (i + 1)).
            for (int i = 1; i <= kLook.blurTaps; ++i) {
                float angle = 6.2832f * static_cast<float>(i) / static_cast<float>(kLook.blurTaps);
                engine::Rect shifted{std::cos(angle) * kLook.blurRadius,
                                     std::sin(angle) * kLook.blurRadius, 1, 1};
                engine::Graphics::DrawRect(shifted, half_.get(), full,
                                           {1, 1, 1, 1.0f / static_cast<float>(i + 1)});
            }
            engine::Color ice = kLook.iceTint;
            ice.a = kLook.iceOpacity;
            engine::Graphics::DrawRect(full, engine::Texture::white().get(), full, ice);
        }
        engine::Graphics::TargetScope scope(frosted_.get(), {1, 1});
        engine::Graphics::DrawRect(full, blurred_.get(), full, engine::Color::white(),
                                   engine::BlendMode::Opaque);
        engine::Graphics::DrawRect(full, Crystals().get(), full, {1, 1, 1, kLook.crystalOpacity});
        return frosted_.get();
    }

    static const std::shared_ptr<engine::Texture>& Crystals() {
        static std::shared_ptr<engine::Texture> texture = MakeCrystals();
        return texture;
    }

    // The copy of the last picture drawn (a view shows one picture at a time).
    mutable std::shared_ptr<engine::RenderTexture> frosted_;
    mutable std::shared_ptr<engine::RenderTexture> half_, blurred_;  // scratch, half the size
    mutable const engine::Texture* frostedOf_ = nullptr;
    mutable std::string frostedPath_;  // with the address: a new picture at a freed address is not
                                       // taken for the old
};

}  // namespace

void RegisterFrostShader() {
    engine::Shader::Register("Shaders/Frost", [] { return std::make_shared<FrostShader>(); });
}

}  // namespace grovekeep
