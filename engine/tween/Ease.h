#pragma once

#include <string_view>

namespace engine {

// Easing curves for tweens. Every curve maps progress t in [0, 1] to an eased
// value; f(0) = 0 and f(1) = 1, overshooting curves (the Back family) leave
// [0, 1] in between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// Number of curves in the enum, for tables that iterate over all of them.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBack) + 1;

// Eased value of progress t; t is clamped to [0, 1] first.
float Evaluate(Ease ease, float t);

// The enum name of a curve ("OutQuad"), for logs and test tables.
std::string_view EaseName(Ease ease);

}  // namespace engine
