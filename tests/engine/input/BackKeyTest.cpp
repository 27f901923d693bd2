// The back key: one press reaches the newest handler only; Escape, the mouse's back button
// and the simulator all press it, a held Escape once.
#include <SDL.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/BackKey.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class BackKeyTest : public EngineTest {
protected:
    std::vector<std::string> heard;
    BackKey::Handle Listen(std::string name) {
        return BackKey::Register([this, name] { heard.push_back(name); });
    }
};

// How it is used: a scene registers, a popup over it registers later and takes the key
// until its handle goes.
TEST_F(BackKeyTest, APressReachesOnlyTheNewestHandlerUntilItUnregisters) {
    BackKey::Handle scene = Listen("scene");
    std::optional<BackKey::Handle> popup = Listen("popup");
    InputSimulator::PressBack();
    StepFrames(2);
    EXPECT_THAT(heard, ElementsAre("popup"));

    popup.reset();  // the popup closes
    InputSimulator::PressBack();
    StepFrames(2);
    EXPECT_THAT(heard, ElementsAre("popup", "scene"));
    EXPECT_EQ(BackKey::handlerCount(), 1);

    scene.Reset();
    EXPECT_FALSE(scene);
    EXPECT_FALSE(BackKey::Press());  // nobody listens: nothing happens
    EXPECT_THAT(heard, ElementsAre("popup", "scene"));
}

TEST_F(BackKeyTest, AHandlerThatDropsItselfWhileRunningHandsTheNextPressOn) {
    BackKey::Handle older = Listen("older");
    BackKey::Handle newer;
    newer = BackKey::Register([&] {
        heard.push_back("newer");
        newer.Reset();
    });
    EXPECT_TRUE(BackKey::Press());
    EXPECT_TRUE(BackKey::Press());
    EXPECT_THAT(heard, ElementsAre("newer", "older"));
}

TEST_F(BackKeyTest, AHandleMovedAwayStaysRegisteredOnce) {
    BackKey::Handle first = Listen("first");
    BackKey::Handle moved = std::move(first);
    EXPECT_FALSE(first);
    EXPECT_TRUE(moved);
    first.Reset();  // the emptied handle unregisters nothing
    EXPECT_EQ(BackKey::handlerCount(), 1);
    BackKey::Press();
    EXPECT_THAT(heard, ElementsAre("first"));
}

// Every way of pressing it, from the platform's events or the simulator, is one press.
TEST_F(BackKeyTest, EscapeTheMouseBackButtonAndTheSimulatorEachPressItOnce) {
    BackKey::Handle handle = Listen("back");
    auto input = Engine::GetSystem<InputSystem>();
    ASSERT_TRUE(input);
    struct Case {
        const char* what;
        std::function<void()> press;
    };
    const std::vector<Case> cases = {
        {"Escape key, held (auto-repeat)",
         [&] {
             SDL_Event e{};
             e.type = SDL_KEYDOWN;
             e.key.keysym.sym = SDLK_ESCAPE;
             input->Translate(e);
             e.key.repeat = 1;
             input->Translate(e);
             input->Translate(e);
             e.type = SDL_KEYUP;
             e.key.repeat = 0;
             input->Translate(e);
         }},
        {"mouse back button (X1), down and up",
         [&] {
             SDL_Event e{};
             e.type = SDL_MOUSEBUTTONDOWN;
             e.button.button = SDL_BUTTON_X1;
             input->Translate(e);
             e.type = SDL_MOUSEBUTTONUP;
             input->Translate(e);
         }},
        {"simulated Escape key", [] { InputSimulator::PressKey(KeyCode::Escape); }},
        {"simulated back button", [] { InputSimulator::PressBack(); }},
    };
    for (const Case& c : cases) {
        heard.clear();
        c.press();
        StepFrames(3);
        EXPECT_THAT(heard, ElementsAre("back")) << c.what;
    }
}

}  // namespace
}  // namespace engine::testing
