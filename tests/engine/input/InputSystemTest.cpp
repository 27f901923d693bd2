// The platform's events (SDL) become pointer events in screen pixels with y up.
#include <SDL.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/DisplayLoss.h"
#include "engine/render/HeadlessTest.h"
#include "engine/ui/Image.h"

namespace engine::testing {
namespace {

class PressProbe : public Behaviour, public IPointerDownHandler {
public:
    std::vector<PointerEventData> presses;
    void OnPointerDown(PointerEventData& e) override { presses.push_back(e); }
};

class InputSystemTest : public HeadlessTest {};

TEST_F(InputSystemTest, MouseFingersAndKeysFromSdlEvents) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas();
    // The top-left quarter of the 640 x 480 screen.
    RectTransform* rt = MakeRect("TopLeft", canvas->transform(), {0, 240, 320, 240});
    rt->gameObject()->AddComponent<Image>();
    auto* probe = rt->gameObject()->AddComponent<PressProbe>();
    auto input = Engine::GetSystem<InputSystem>();
    ASSERT_TRUE(input);

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;  // window rows grow downwards: row 20 is near the top
    e.button.y = 20;
    input->Translate(e);
    e.type = SDL_MOUSEBUTTONUP;
    input->Translate(e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse copy of a touch is ignored
    input->Translate(e);
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 777;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;
    input->Translate(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_AC_BACK;  // Android's back button is Escape
    input->Translate(e);
    StepFrames(1);

    ASSERT_EQ(probe->presses.size(), 2u);
    EXPECT_EQ(probe->presses[0].pointerId, kMouseLeft);
    EXPECT_EQ(probe->presses[0].position, Vector2(10, 460));
    EXPECT_EQ(probe->presses[1].pointerId, 0);  // the first finger
    EXPECT_EQ(probe->presses[1].position, Vector2(160, 360));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::touchCount(), 1);
}

// SDL_QUIT after the window was closed is the user's quit; without a closed window it comes
// from the display (its session ends), as does a lost renderer device: the program quits
// with a line saying so, and its exit status tells a failure.
struct QuitCase {
    const char* name;
    std::vector<SDL_EventType> events;
    bool windowClose;  // an SDL_WINDOWEVENT_CLOSE first
    bool quits;
    const char* line;  // nullptr: no display-loss line
};

void PrintTo(const QuitCase& c, std::ostream* os) {
    *os << c.name;
}

class InputSystemQuitTest : public HeadlessTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(InputSystemQuitTest, TellsTheUsersQuitFromALostDisplay) {
    const QuitCase& c = GetParam();
    auto input = Engine::GetSystem<InputSystem>();
    ASSERT_TRUE(input);
    Application::SetHeadless(false);  // a window's events
    LogCapture log;
    if (c.windowClose) {
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        input->Translate(close);
    }
    for (SDL_EventType type : c.events) {
        SDL_Event e{};
        e.type = type;
        input->Translate(e);
    }
    EXPECT_EQ(Engine::quitRequested(), c.quits);
    EXPECT_EQ(DisplayLoss::reported(), c.line != nullptr);
    if (c.line) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.line));
    }
    EXPECT_EQ(log.Count(LogLevel::Error), c.line ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Quit, InputSystemQuitTest,
    ::testing::Values(
        QuitCase{"WindowClosed", {SDL_QUIT}, true, true, nullptr},
        QuitCase{"FromTheDisplay",
                 {SDL_QUIT},
                 false,
                 true,
                 "the display is lost (it asked the program to quit, no window was closed)"},
        QuitCase{"TwiceToldOnce", {SDL_QUIT, SDL_QUIT}, false, true, "the display is lost"},
        QuitCase{"RendererDeviceLost",
                 {SDL_RENDER_DEVICE_RESET},
                 false,
                 true,
                 "the display is lost (the renderer's device was lost)"}),
    [](const ::testing::TestParamInfo<QuitCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace engine::testing
