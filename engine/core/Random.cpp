/*
 * Every draw, integer or float, takes the next number of one shared mt19937, so an extra draw
 * anywhere shifts the later results.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/ProcessState.h"

namespace engine {

namespace {
constexpr uint32_t kDefaultSeed = 5489u;
std::mt19937& Gen() {
    static std::mt19937 gen(kDefaultSeed);
    return gen;
}
ProcessStateEntry g_reset{"Random", ProcessLayer::Core, [] { Gen().seed(kDefaultSeed); }};
}  // namespace

void Random::InitState(uint32_t seed) {
    Gen().seed(seed);
}

uint32_t Random::NextUInt() {
    return static_cast<uint32_t>(Gen()());
}

int Random::Range(int min, int max) {
    // An empty range returns without drawing, so the sequence does not move.
    if (max <= min) return min;
    // Widened to 64 bits first, as max - min can overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift maps 32 bits onto the span without the bias of a plain modulo.
    uint64_t r = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    // With a span of 10, a draw of 2147483648 gives r = 5 and the largest draw gives 9.
    return static_cast<int>(min + static_cast<int64_t>(r));
}

float Random::value() {
    return static_cast<float>(NextUInt() / 4294967295.0);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace engine
