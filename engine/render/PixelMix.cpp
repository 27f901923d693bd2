/*
 * Fades between two runs of 32-bit pixels in integer arithmetic, with MixWeight turning a float
 * alpha into the weight MixPixels takes.
 */
#include "engine/render/PixelMix.h"

#include <algorithm>

namespace engine {

std::uint32_t MixWeight(float alpha) {
    // Adding 0.5 before the cut rounds to nearest: 0.3 gives 76.8 + 0.5, cut to 77.
    return static_cast<std::uint32_t>(std::clamp(alpha, 0.f, 1.f) * 256.f + 0.5f);
}

void MixPixels(const std::uint32_t* under, const std::uint32_t* over, std::uint32_t* out,
               std::size_t count, std::uint32_t weight) {
    // Capped at 256, since a larger weight would wrap keep around below zero.
    const std::uint16_t a = static_cast<std::uint16_t>(std::min<std::uint32_t>(weight, 256));
    const std::uint16_t keep = static_cast<std::uint16_t>(256 - a);
    // Bytes, so that each channel is a lane: 255 * a + 255 * keep >> 8 is 255 again.
    const auto* u = reinterpret_cast<const std::uint8_t*>(under);
    const auto* o = reinterpret_cast<const std::uint8_t*>(over);
    auto* d = reinterpret_cast<std::uint8_t*>(out);
    const std::size_t bytes = count * 4;
    for (std::size_t i = 0; i < bytes; ++i)
        d[i] = static_cast<std::uint8_t>((u[i] * keep + o[i] * a) >> 8);
}

}  // namespace engine
