/*
 * Maps linear progress to eased progress through a table of plain functions indexed by the enum.
 * Evaluate clamps the input and answers both ends itself, then CurveOf picks the row and its
 * function does the shaping. The functions hold no state, so calls are independent of each other.
 * A new curve needs an enum value, a function and a table row, all at the same position.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> * 0.5f;
// The usual overshoot of the Back curves (about 10 %).
constexpr float kBack = 1.70158f;
// InOutBack halves each of its two parts, so it needs a larger constant (about 2.595) to keep its
// overshoot near 10 %.
constexpr float kBackInOut = kBack * 1.525f;

float Linear(float t) {
    return t;
}
float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return t * (2.f - t);
}
float InOutQuad(float t) {
    return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
}
float InSine(float t) {
    return 1.f - std::cos(t * kHalfPi);
}
float OutSine(float t) {
    return std::sin(t * kHalfPi);
}
float InOutSine(float t) {
    return 0.5f * (1.f - std::cos(t * 2.f * kHalfPi));
}
float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    const float u = 1.f - t;
    return 1.f - u * u * u;
}
float InOutCubic(float t) {
    if (t < 0.5f) return 4.f * t * t * t;
    const float u = 1.f - t;
    return 1.f - 4.f * u * u * u;
}
float InBack(float t) {
    return t * t * ((kBack + 1.f) * t - kBack);
}
// u runs from -1 to 0; at t = 0.5 the result is already about 1.088, past the target before it
// settles back.
float OutBack(float t) {
    const float u = t - 1.f;
    return 1.f + u * u * ((kBack + 1.f) * u + kBack);
}
float InOutBack(float t) {
    if (t < 0.5f) {
        const float u = 2.f * t;
        return 0.5f * u * u * ((kBackInOut + 1.f) * u - kBackInOut);
    }
    const float u = 2.f * t - 2.f;
    return 0.5f * (u * u * ((kBackInOut + 1.f) * u + kBackInOut) + 2.f);
}

struct Curve {
    std::string_view name;
    float (*fn)(float);
};

// One row per enum value, in enum order.
constexpr std::array<Curve, kEaseCount> kCurves{{
    {"Linear", Linear},
    {"InQuad", InQuad},
    {"OutQuad", OutQuad},
    {"InOutQuad", InOutQuad},
    {"InSine", InSine},
    {"OutSine", OutSine},
    {"InOutSine", InOutSine},
    {"InCubic", InCubic},
    {"OutCubic", OutCubic},
    {"InOutCubic", InOutCubic},
    {"InBack", InBack},
    {"OutBack", OutBack},
    {"InOutBack", InOutBack},
}};

const Curve& CurveOf(Ease ease) {
    // An out-of-range enum value gets the first or last row instead of reading outside the table.
    const int i = std::clamp(static_cast<int>(ease), 0, kEaseCount - 1);
    return kCurves[static_cast<size_t>(i)];
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    // Exact ends, so a finished tween lands on its target bit for bit.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    return CurveOf(ease).fn(t);
}

std::string_view EaseName(Ease ease) {
    return CurveOf(ease).name;
}

}  // namespace engine
