// RectTransform: anchors, pivot and sizeDelta place a rectangle in its parent's; world
// corners follow scale and rotation; screen points convert to local points and back.
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/math/Vectors.h"
#include "engine/platform/Screen.h"
#include "engine/render/HeadlessTest.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::testing {
namespace {

class RectTransformTest : public HeadlessTest {
protected:
    // A 400 x 300 parent with its pivot at the centre, so its rect is (-200, -150, 400, 300).
    RectTransform* MakeParent() {
        GameObject* go = GameObject::Create<RectTransform>("Parent");
        auto* rt = go->rectTransform();
        rt->SetSizeDelta({400, 300});
        return rt;
    }
    static RectTransform* Child(RectTransform* parent) {
        return GameObject::Create<RectTransform>("Child", parent)->rectTransform();
    }
};

struct PlacementCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedRect;      // in the child's local space
    Vector2 expectedLocal;  // child's localPosition in the parent
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaGiveRectAndPosition) {
    const PlacementCase cases[] = {
        {"centred point anchors",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {-50, -25, 100, 50},
         {0, 0}},
        {"offset from centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {30, -20},
         {100, 50},
         {-50, -25, 100, 50},
         {30, -20}},
        {"bottom-left corner, pivot 0",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {0, 0, 100, 50},
         {-190, -130}},
        {"top-right corner, pivot 1",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {80, 40},
         {-80, -40, 80, 40},
         {190, 140}},
        {"stretched fully",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {-200, -150, 400, 300},
         {0, 0}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {5, 0},
         {-20, -40},
         {-190, -130, 380, 260},
         {5, 0}},
        {"stretched horizontally, top band",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 60},
         {-200, -60, 400, 60},
         {0, 150}},
        {"pivot at the top-left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {0, 0},
         {100, 50},
         {0, -50, 100, 50},
         {0, 0}},
    };
    RectTransform* parent = MakeParent();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* child = Child(parent);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(child->rect(), c.expectedRect);
        EXPECT_EQ(Vector2(child->localPosition()), c.expectedLocal);
    }
}

TEST_F(RectTransformTest, OffsetsAndLocalPositionStayConsistent) {
    RectTransform* parent = MakeParent();
    RectTransform* child = Child(parent);
    child->SetAnchors({0, 0}, {1, 1});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    EXPECT_EQ(child->rect().size(), Vector2(360, 240));
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));
    EXPECT_EQ(child->anchoredPosition(), Vector2(-10, -10));
    // Moving the local position directly moves the anchored position with it (the anchor
    // reference of a centre pivot in a stretched box is the parent's centre, (0, 0)).
    child->SetLocalPosition({50, 60, 0});
    EXPECT_EQ(child->anchoredPosition(), Vector2(50, 60));
    // A parent resize keeps the anchored position and stretches the child.
    parent->SetSizeDelta({500, 300});
    EXPECT_EQ(child->rect().size(), Vector2(460, 240));
    EXPECT_EQ(child->anchoredPosition(), Vector2(50, 60));
    EXPECT_EQ(Vector2(child->localPosition()), Vector2(50, 60));
}

TEST_F(RectTransformTest, WorldCornersFollowScaleAndRotation) {
    RectTransform* parent = MakeParent();
    parent->SetPosition({320, 240, 0});
    RectTransform* child = Child(parent);
    child->SetSizeDelta({100, 50});
    child->SetAnchoredPosition({100, 0});
    auto corners = child->GetWorldCorners();
    EXPECT_EQ(Vector2(corners[0]), Vector2(370, 215));  // bottom-left
    EXPECT_EQ(Vector2(corners[2]), Vector2(470, 265));  // top-right
    parent->SetLocalScale({2, 2, 1});
    corners = child->GetWorldCorners();
    EXPECT_EQ(Vector2(corners[0]), Vector2(420, 190));
    EXPECT_EQ(Vector2(corners[1]), Vector2(420, 290));  // top-left
    child->SetLocalEulerAngles({0, 0, 90});
    corners = child->GetWorldCorners();
    // A quarter turn maps the child's bottom-left (-50, -25) to (25, -50), doubled.
    EXPECT_NEAR(corners[0].x, 320 + 200 + 50, 1e-3f);
    EXPECT_NEAR(corners[0].y, 240 - 100, 1e-3f);
}

TEST_F(RectTransformTest, ScreenToLocalToScreenRoundTrip) {
    RectTransform* parent = MakeParent();
    parent->SetPosition({320, 240, 0});
    parent->SetLocalScale({1.5f, 1.5f, 1});
    RectTransform* child = Child(parent);
    child->SetSizeDelta({120, 80});
    child->SetAnchoredPosition({-40, 30});
    child->SetLocalEulerAngles({0, 0, 30});
    for (Vector2 screen :
         {Vector2(320, 240), Vector2(250, 300), Vector2(10, 470), Vector2(600, 20)}) {
        Vector2 local;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(child, screen, nullptr,
                                                                             local));
        Vector3 world = child->TransformPoint({local.x, local.y, 0});
        Vector2 back = RectTransformUtility::WorldToScreenPoint(nullptr, world);
        EXPECT_NEAR(back.x, screen.x, 1e-3f);
        EXPECT_NEAR(back.y, screen.y, 1e-3f);
    }
    // The child's centre on screen is inside, a far point is not.
    Vector3 centre = child->TransformPoint({0, 0, 0});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(child, {centre.x, centre.y}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(child, {0, 0}));
    // Seen edge-on (a quarter turn about y) a rectangle has no point under the pointer.
    child->SetLocalEulerAngles({0, 90, 0});
    Vector2 local;
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(child, {320, 240},
                                                                          nullptr, local));
}

class DimensionsProbe : public Behaviour {
public:
    int calls = 0;
    void OnRectTransformDimensionsChange() override { ++calls; }
};

TEST_F(RectTransformTest, DimensionChangesAreReportedToBehaviours) {
    RectTransform* parent = MakeParent();
    RectTransform* stretched = Child(parent);
    stretched->SetAnchors({0, 0}, {1, 1});
    stretched->SetSizeDelta({0, 0});
    auto* probe = stretched->gameObject()->AddComponent<DimensionsProbe>();
    stretched->SetAnchoredPosition({10, 10});  // a move is not a size change
    EXPECT_EQ(probe->calls, 0);
    stretched->SetSizeDelta({-10, 0});
    EXPECT_EQ(probe->calls, 1);
    parent->SetSizeDelta({300, 300});  // the parent's size reaches stretched children
    EXPECT_EQ(probe->calls, 2);
    // Moving under a parent of another size stretches it too.
    RectTransform* other = MakeParent();
    other->SetSizeDelta({100, 100});
    stretched->SetParent(other, false);
    EXPECT_EQ(probe->calls, 3);
    EXPECT_EQ(stretched->rect().size(), Vector2(90, 100));
    probe->SetEnabled(false);
    other->SetSizeDelta({310, 300});
    EXPECT_EQ(probe->calls, 3);
}

TEST_F(RectTransformTest, CanvasFollowsScreenThroughTheScaler) {
    GameObject* go = GameObject::Create<RectTransform>("Canvas");
    auto* canvas = go->AddComponent<Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {800, 600};
    struct Case {
        float match;
        float expected;
    };
    // 640 x 480 against 800 x 600: 0.8 either way; at another aspect the match decides.
    Screen::SetSize(1600, 600, 96);
    for (Case c : {Case{0, 2.0f}, Case{1, 1.0f}, Case{0.5f, std::sqrt(2.0f)}}) {
        scaler->matchWidthOrHeight = c.match;
        StepFrames(1);
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f);
        auto* rt = canvas->rectTransform();
        EXPECT_NEAR(rt->rect().width * c.expected, 1600, 1e-2f);
        EXPECT_NEAR(rt->rect().height * c.expected, 600, 1e-2f);
        // World units stay screen pixels: the canvas spans the screen.
        auto corners = rt->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0, 1e-2f);
        EXPECT_NEAR(corners[2].x, 1600, 1e-2f);
        EXPECT_NEAR(corners[2].y, 600, 1e-2f);
    }
}

}  // namespace
}  // namespace engine::testing
