// The window backend (on SDL's dummy video driver in tests): the screen takes the
// window's drawable size, and a resize reaches Screen and the canvases.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowBackend.h"
#include "engine/runtime/Systems.h"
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
    auto render = Systems::Install(std::move(backend));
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

// Fullscreen follows the desktop's size (from the start and when switched on: without a
// window manager the window's own size would show in a corner), and a window is never made
// smaller than its minimum.
TEST_F(WindowBackendTest, FullscreenTakesTheDesktopsSizeAndAWindowKeepsItsMinimum) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    for (bool startFullscreen : {true, false}) {
        SCOPED_TRACE(startFullscreen ? "fullscreen from the start" : "windowed");
        WindowOptions options;
        options.width = 640;
        options.height = 400;
        options.vsync = false;
        options.fullscreen = startFullscreen;
        options.minWidth = 320;
        options.minHeight = 320;
        auto backend = RenderBackend::CreateWindow(options);
        if (!backend) GTEST_SKIP() << "no video driver: " << SDL_GetError();
        auto* window = dynamic_cast<WindowBackend*>(backend.get());
        ASSERT_NE(window, nullptr);
        SDL_DisplayMode desktop{};
        ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
        ASSERT_NE(desktop.w, 640) << "a desktop unlike the asked size shows the difference";
        int w = 0, h = 0;
        SDL_GetWindowSize(window->window(), &w, &h);
        EXPECT_EQ(std::pair(w, h),
                  startFullscreen ? std::pair(desktop.w, desktop.h) : std::pair(640, 400));
        EXPECT_EQ(backend->fullscreen(), startFullscreen);

        ASSERT_TRUE(backend->SetFullscreen(true));
        SDL_GetWindowSize(window->window(), &w, &h);
        EXPECT_EQ(std::pair(w, h), std::pair(desktop.w, desktop.h));
        EXPECT_TRUE(backend->fullscreen());
        ASSERT_TRUE(backend->SetFullscreen(false));
        EXPECT_FALSE(backend->fullscreen());

        SDL_SetWindowSize(window->window(), 100, 3000);
        SDL_GetWindowSize(window->window(), &w, &h);
        EXPECT_EQ(w, 320) << "the minimum width holds";
        EXPECT_EQ(h, 3000);
    }
}

// SDL holds the screensaver off from the moment its video starts; the window lets the
// desktop blank the screen unless the game has asked for the screen to stay on.
TEST_F(WindowBackendTest, AWindowLetsTheScreenBlankUnlessAskedToStayOn) {
    struct Case {
        const char* name;
        int sleepTimeout;
        bool screensaverAllowed;
    };
    const Case cases[] = {
        {"the system's setting", SleepTimeout::SystemSetting, true},
        {"never sleep", SleepTimeout::NeverSleep, false},
    };
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSleepTimeout(c.sleepTimeout);  // before the window, as a scene would
        WindowOptions options;
        options.width = 320;
        options.height = 240;
        options.vsync = false;
        auto backend = RenderBackend::CreateWindow(options);
        if (!backend) GTEST_SKIP() << "no video driver: " << SDL_GetError();
        EXPECT_EQ(SDL_IsScreenSaverEnabled() == SDL_TRUE, c.screensaverAllowed);
    }
    Screen::SetSleepTimeout(SleepTimeout::SystemSetting);
}

// A window icon that cannot be read is told once; the window opens all the same.
TEST_F(WindowBackendTest, AMissingIconIsLoggedAndTheWindowStillOpens) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    WindowOptions options;
    options.width = 320;
    options.height = 240;
    options.vsync = false;
    options.iconFile = "/no/such/icon.png";
    LogCapture log;
    auto backend = RenderBackend::CreateWindow(options);
    if (!backend) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    EXPECT_EQ(log.Count("no window icon '/no/such/icon.png'"), 1);
}

// A behaviour whose routine waits two seconds of game time, then ends the run.
struct TwoSeconds : Behaviour {
    int frames = 0, firedFrame = 0;
    void Start() override { StartRoutine(Wait()); }
    void Update() override { ++frames; }
    Routine Wait() {
        co_await Seconds(2);
        firedFrame = Time::frameCount();
        Engine::RequestQuit();
    }
};

// On the real clock in a window (X11 under Xvfb when DISPLAY is set, else SDL's dummy
// display): the loop sleeps through the wait and still wakes for the routine on time.
TEST_F(WindowBackendTest, ARoutineWaitingTwoSecondsFiresAfterTwoSecondsWhileTheLoopSleeps) {
    WindowOptions options;
    options.width = 320;
    options.height = 240;
    if (!std::getenv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    auto backend = RenderBackend::CreateWindow(options);
    if (!backend) GTEST_SKIP() << "no video driver: " << SDL_GetError();
    auto render = Systems::Install(std::move(backend));
    Time::UseClock(std::make_shared<RealClock>());
    auto* waiter = GameObject::Create("Waiter")->AddComponent<TwoSeconds>();
    const auto start = std::chrono::steady_clock::now();
    Engine::Run();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(waiter->firedFrame, 0);
    EXPECT_GE(seconds, 2.0);
    EXPECT_GE(Time::timeAsDouble(), 2.0);  // game time followed the clock over the sleep
    // Awake all along, the loop would have drawn about 120 frames in those two seconds.
    EXPECT_LE(waiter->frames, 12);
}

}  // namespace
}  // namespace engine::testing
