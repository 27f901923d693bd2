#pragma once
// Fixture for tests that draw or take pointer input: the engine fixture plus a headless
// backend (rendering and input systems installed) and helpers to build UI.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace engine::testing {

class HeadlessTest : public EngineTest {
protected:
    void SetUp() override;
    // Screen size of the backend; tests may change it before SetUp through the constructor.
    int screenWidth = 640;
    int screenHeight = 480;

    RenderSystem& render() { return *render_; }
    // A root overlay canvas (scale factor 1: canvas units are pixels) and an EventSystem.
    Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
    EventSystem* MakeEventSystem();
    // A child rectangle placed by its bottom-left corner in the parent's rect (pivot 0,0,
    // anchors at the parent's bottom-left).
    static RectTransform* MakeRect(const std::string& name, Transform* parent, Rect placement);
    // The screen's pixel at (x, y) in screen pixels with y up.
    Color ScreenPixel(int x, int y);
    // Pixels of the last Render step (refreshed by ScreenPixel).
    std::vector<std::uint8_t> pixels;
    int pixelsWidth = 0;
    int pixelsHeight = 0;

private:
    std::shared_ptr<RenderSystem> render_;
};

// Channels compared with a tolerance of 2/255.
::testing::AssertionResult ColorNear(Color actual, Color expected, float tolerance = 2.5f / 255.f);

}  // namespace engine::testing
