/*
 * Checks that a screen resize reaches listeners through the static listener functions and the one
 * active alert component, and that the size comparison helper updates its caller's record. The
 * tests change the size with Screen::SetSize and count calls after stepping frames. The helper is
 * tested directly, with no component and no frame step.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Screen.h"
#include "game/content/MyUtils.h"
#include "game/content/ScreenResolutionChangeAlert.h"
#include "tests/game/content/GameCoreTest.h"

namespace grovekeep {
namespace {

class ScreenResolutionChangeAlertTest : public testing::GameCoreTest {};

TEST_F(ScreenResolutionChangeAlertTest, AResizeIsAnnouncedOnceAfterItsFrame) {
    auto* alert = engine::GameObject::Create("alert")->AddComponent<ScreenResolutionChangeAlert>();
    EXPECT_EQ(ScreenResolutionChangeAlert::instance().get(), alert);
    int raised = 0;
    auto token = ScreenResolutionChangeAlert::AddListener([&] { ++raised; });
    // Two frames pass with no resize, so treating the starting size as a change would already
    // raise the counter here.
    StepFrames(2);
    EXPECT_EQ(raised, 0);

    engine::Screen::SetSize(1024, 768, 96.0f);
    StepFrames(1);
    EXPECT_EQ(raised, 1);
    StepFrames(3);
    EXPECT_EQ(raised, 1);

    ScreenResolutionChangeAlert::RemoveListener(token);
    // Swapping width and height is still a new size, so the unchanged counter proves that the
    // removed token no longer receives calls.
    engine::Screen::SetSize(768, 1024, 96.0f);
    StepFrames(1);
    EXPECT_EQ(raised, 1);
}

TEST_F(ScreenResolutionChangeAlertTest, ASecondAlertDisablesItselfAndListenersGoToTheFirst) {
    auto* first = engine::GameObject::Create("first")->AddComponent<ScreenResolutionChangeAlert>();
    engine::LogCapture log;
    auto* second =
        engine::GameObject::Create("second")->AddComponent<ScreenResolutionChangeAlert>();
    EXPECT_TRUE(log.Contains("ScreenResolutionChangeAlert - only one instance should be active!"));
    EXPECT_FALSE(second->enabled());
    EXPECT_TRUE(first->enabled());

    int raised = 0;
    auto token = ScreenResolutionChangeAlert::AddListener([&] { ++raised; });
    // The static AddListener attaches to the instance created first; the counts 1 and 0 show that
    // the disabled second alert gets no handlers.
    EXPECT_EQ(first->ResolutionChangeEvent.handlerCount(), 1u);
    EXPECT_EQ(second->ResolutionChangeEvent.handlerCount(), 0u);
    engine::Screen::SetSize(800, 600, 96.0f);
    StepFrames(1);
    EXPECT_EQ(raised, 1);
}

TEST_F(ScreenResolutionChangeAlertTest, NoInstanceNoListener) {
    engine::LogCapture log;
    auto token = ScreenResolutionChangeAlert::AddListener([] {});
    // With no instance to attach to, the caller gets an inactive token and one logged error.
    EXPECT_FALSE(token.active());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(ScreenResolutionChangeAlertTest, ResolutionCheckRecordsTheNewSize) {
    engine::Vector2 saved{0.0f, 0.0f};
    EXPECT_TRUE(MyUtils::IsScreenResolutionChanged(saved));  // an unset value reports a change
    EXPECT_EQ(saved, engine::Vector2(static_cast<float>(engine::Screen::width()),
                                     static_cast<float>(engine::Screen::height())));
    // The first call wrote the current size into saved, so comparing again finds no difference.
    EXPECT_FALSE(MyUtils::IsScreenResolutionChanged(saved));
    engine::Screen::SetSize(640, 480, 96.0f);
    EXPECT_TRUE(MyUtils::IsScreenResolutionChanged(saved));
    EXPECT_EQ(saved, engine::Vector2(640.0f, 480.0f));
}

}  // namespace
}  // namespace grovekeep
