#pragma once
// The fade of one opaque picture into another on the CPU, per channel
// out = over * a + under * (256 - a) >> 8 with a in 256ths of full strength: what SDL's
// blend gives for opaque pixels, without its division per pixel. Written channel by
// channel so the compiler mixes many pixels in one vector instruction.
#include <cstddef>
#include <cstdint>

namespace engine {

// Alpha in [0, 1] as 256ths, rounded.
std::uint32_t MixWeight(float alpha);

// Mixes `count` ARGB pixels of `over` into `under` by `weight` (0..256), writing `out`
// (which may be `under`). Opaque pixels stay opaque.
void MixPixels(const std::uint32_t* under, const std::uint32_t* over, std::uint32_t* out,
               std::size_t count, std::uint32_t weight);

}  // namespace engine
