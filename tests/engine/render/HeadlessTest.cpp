/*
 * Sets up a windowless renderer for each test, builds UI objects at known pixel positions and
 * reads the drawn screen back for colour checks. Tests build objects, step frames, then sample; a
 * sample shows only what has been drawn by then.
 */
#include "engine/render/HeadlessTest.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/runtime/Systems.h"

namespace engine::testing {

void HeadlessTest::SetUp() {
    EngineTest::SetUp();
    render_ = Systems::Install(RenderBackend::CreateHeadless(screenWidth, screenHeight));
    // A fatal failure here makes the framework skip the test body, so render() is not reached with
    // a null pointer.
    ASSERT_TRUE(render_) << "no headless backend";
}

Canvas* HeadlessTest::MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create<RectTransform>(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

EventSystem* HeadlessTest::MakeEventSystem() {
    return GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

RectTransform* HeadlessTest::MakeRect(const std::string& name, Transform* parent, Rect placement) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    auto* rt = go->rectTransform();
    // With both anchors on one point, the size delta is the full size rather than an offset from
    // the parent's.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(placement.size());
    rt->SetAnchoredPosition(placement.position());
    return rt;
}

Color HeadlessTest::ScreenPixel(int x, int y) {
    if (!Graphics::ReadPixels(nullptr, pixels, pixelsWidth, pixelsHeight)) return Color::clear();
    // Rows are stored top first: at height 480, y = 0 is row 479.
    int row = pixelsHeight - 1 - y;
    // Checked after the read, which sets the dimensions, so even an outside point refreshes the
    // pixels.
    if (x < 0 || x >= pixelsWidth || row < 0 || row >= pixelsHeight) return Color::clear();
    const std::uint8_t* p = &pixels[(static_cast<size_t>(row) * pixelsWidth + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

::testing::AssertionResult ColorNear(Color a, Color e, float tolerance) {
    // The default 2.5/255 accepts two byte steps despite float rounding and rejects three.
    if (std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance &&
        std::abs(a.b - e.b) <= tolerance && std::abs(a.a - e.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format(
               "colour ({:.3f}, {:.3f}, {:.3f}, {:.3f}) != expected ({:.3f}, {:.3f}, {:.3f}, "
               "{:.3f})",
               a.r, a.g, a.b, a.a, e.r, e.g, e.b, e.a);
}

}  // namespace engine::testing
