/*
 * Pins the edge behaviour of the math helpers with small inputs worked out by hand: clamping,
 * rounding, rectangle borders and rotation order. The tests share no fixture or state, and
 * tolerances are used where float rounding may show.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vectors.h"

namespace engine {
namespace {

TEST(MathfTest, TableOfHelpers) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-2.0f), 0.0f);
    // Lerp limits the factor 2 to 1 and ends at 10; the unclamped form goes on to 0 + 10 * 2 = 20.
    EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    // An empty range would mean dividing by zero; the defined answer is 0.
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 15), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    // 4 is 1 beyond the length 3, so the value runs back to 3 - 1 = 2.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);  // to even
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(RectTest, EdgesContainsAndOverlaps) {
    Rect r{10, 20, 100, 50};
    EXPECT_EQ(r.xMax(), 110.0f);
    EXPECT_EQ(r.center(), Vector2(60, 45));
    // The low edges belong to the rectangle and the high ones do not, so adjacent rectangles never
    // share a point.
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_FALSE(r.Contains({110, 20}));
    EXPECT_TRUE(r.Overlaps({100, 60, 50, 50}));
    EXPECT_FALSE(r.Overlaps({110, 20, 5, 5}));  // touching edges only
    EXPECT_EQ(Rect::MinMaxRect(0, 0, 4, 2), (Rect{0, 0, 4, 2}));
}

TEST(ColorTest, MultiplyAndLerp) {
    Color c = Color::white() * Color{0.5f, 0.25f, 1, 0.5f};
    EXPECT_EQ(c, (Color{0.5f, 0.25f, 1, 0.5f}));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
}

TEST(VectorsTest, EulerRoundTripsInTheFamiliarOrder) {
    for (Vector3 e : {Vector3(0, 0, 30), Vector3(10, 20, 30), Vector3(80, 200, 350)}) {
        Vector3 back = Quat::ToEuler(Quat::Euler(e));
        Quaternion q1 = Quat::Euler(e), q2 = Quat::Euler(back);
        // Different angles can describe the same rotation, so the quaternions are compared, not
        // the angles. The absolute value is needed because q and -q are the same turn.
        EXPECT_NEAR(std::fabs(glm::dot(q1, q2)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
    // z first, then x, then y: the point (1,0,0) turned by z 90 then y 90.
    Vector3 p = Quat::Euler(0, 90, 90) * Vector3(1, 0, 0);
    // Turning by z moves the point onto the y axis, where the y turn leaves it. In the opposite
    // order it would end at (0,0,-1).
    EXPECT_NEAR(p.x, 0, 1e-5f);
    EXPECT_NEAR(p.y, 1, 1e-5f);
    EXPECT_NEAR(Vec2::Distance({0, 0}, {3, 4}), 5.0f, 1e-6f);
    EXPECT_EQ(Vec2::Normalized({0, 0}), Vector2(0, 0));
}

}  // namespace
}  // namespace engine
