// The page controller's easing helpers: both directions of EaseValue run from s to s + c.

#include <gtest/gtest.h>

#include <cmath>

#include "game/study/MyPageController.h"

namespace grovekeep {
namespace {

TEST(EaseValueTest, EveryCurveRunsFromTheStartToTheStartPlusTheChange) {
    struct Case {
        float t, s, c, d;
        // `linear` is the bare fraction t / d, untouched by s and c: 0.4 / 0.8 gives 0.5 in both
        // half-time cases.
        float linear, out, in;  // EaseValueLinear, EaseValue (and backward), forward
    };
    // At half time the out curve has covered about 0.707 of the change and the in curve 0.293. For
    // s = -1, c = -2 that gives -2.414 and -1.586.
    const float mid = std::sin(3.14159265f / 4);  // sin(pi/4)
    for (Case k : {
             Case{0, 2, 3, 0.8f, 0, 2, 2},
             Case{0.8f, 2, 3, 0.8f, 1, 5, 5},
             Case{0.4f, 0, 1, 0.8f, 0.5f, mid, 1 - mid},
             Case{0.4f, -1, -2, 0.8f, 0.5f, -1 - 2 * mid, -3 + 2 * mid},
         }) {
        SCOPED_TRACE(::testing::Message() << "t=" << k.t << " s=" << k.s << " c=" << k.c);
        EXPECT_NEAR(MyPageController::EaseValueLinear(k.t, k.s, k.c, k.d), k.linear, 1e-5);
        EXPECT_NEAR(MyPageController::EaseValue(k.t, k.s, k.c, k.d), k.out, 1e-4);
        EXPECT_NEAR(MyPageController::EaseValue(k.t, k.s, k.c, k.d, false), k.out, 1e-4);
        EXPECT_NEAR(MyPageController::EaseValue(k.t, k.s, k.c, k.d, true), k.in, 1e-4);
    }
    // Each component follows the out curve by itself: y goes from 2 by -2 * 0.707 to about 0.586.
    const engine::Vector2 v = MyPageController::EaseVector(0.4f, {1, 2}, {2, -2}, 0.8f);
    EXPECT_NEAR(v.x, 1 + 2 * mid, 1e-5);
    EXPECT_NEAR(v.y, 2 - 2 * mid, 1e-5);
}

}  // namespace
}  // namespace grovekeep
