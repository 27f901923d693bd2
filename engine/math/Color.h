/*
 * A plain value type whose operators work on all four channels alike, alpha included, and do not
 * clamp, so results can leave [0, 1].
 */
#pragma once
// RGBA colour with float channels in [0, 1].
#include "engine/math/Types.h"

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // From 8-bit channels 0..255.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // The float divisor avoids integer division: 128 gives about 0.502, not 0. Inputs outside
        // 0..255 are not clamped.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Channel-wise interpolation with t clamped to [0, 1].
    static Color Lerp(Color a, Color b, float t);

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Fades alpha as well: white() * 0.5f is {0.5, 0.5, 0.5, 0.5}.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Subtracting one opaque colour from another leaves alpha 0.
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Compares floats exactly, so computed colours that differ only by rounding are unequal.
    constexpr bool operator==(const Color&) const = default;
    Vector4 ToVector4() const { return {r, g, b, a}; }
};

}  // namespace engine
