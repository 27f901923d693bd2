#pragma once
// Random: the game's one seedable generator (mt19937). Same seed, same sequence.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // Uniform integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Uniform float in [min, max].
    static float Range(float min, float max);
    // Uniform float in [0, 1].
    static float value();
    // Raw 32 random bits.
    static uint32_t NextUInt();
};

}  // namespace engine
