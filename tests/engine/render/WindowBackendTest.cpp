// The window backend (on SDL's dummy video driver in tests): the screen takes the
// window's drawable size, and a resize reaches Screen and the canvases.
#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class WindowBackendTest : public EngineTest {};

TEST_F(WindowBackendTest, ResizeChangesTheScreenAndTheCanvas) {
    WindowOptions options;
    options.width = 800;
    options.height = 600;
    options.vsync = false;
    // SDL's dummy display and its own renderer: probing real display and GPU drivers
    // (missing in CI) only adds noise, and their leaks, to this test.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    auto backend = RenderBackend::CreateWindow(options);
    if (!backend) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    auto* window = dynamic_cast<WindowBackend*>(backend.get());
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(backend->isHeadless());
    auto render = RenderSystem::Install(std::move(backend));
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    Canvas* canvas = GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
    StepFrames(1);
    EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(800, 600));

    SDL_SetWindowSize(window->window(), 1000, 500);
    StepFrames(2);  // the input pass hands the window event to the backend
    EXPECT_EQ(Screen::width(), 1000);
    EXPECT_EQ(Screen::height(), 500);
    EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(1000, 500));
}

}  // namespace
}  // namespace engine::testing
