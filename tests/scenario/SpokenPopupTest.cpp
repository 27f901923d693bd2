// A child who cannot read yet hears what a popup says: the locked-level notice and the
// welcome speak their text in the interface's language once the popup sound has played, and
// fall silent when the child closes them.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTimeline.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "game/scenes/MyMenuLevel.h"
#include "game/scenes/MyPopup.h"
#include "tests/scenario/MenuSceneFixture.h"

namespace grovekeep::testing {
namespace {

constexpr double kFrame = 1.0 / 60;

struct SpokenCase {
    const char* name;
    const char* deviceLanguage;
    bool newInstall;  // the welcome opens by itself; otherwise a tap on locked level 2
    const char* popup;
    const char* voice;  // the clip it says
};

class SpokenPopupTest : public MenuSceneTest, public ::testing::WithParamInterface<SpokenCase> {
protected:
    // The last timeline entry of `clip` that started at or after `after` (a copy: the
    // timeline grows as sounds play), if any.
    static std::optional<engine::AudioTimeline::Entry> Started(const std::string& clip,
                                                               double after) {
        std::optional<engine::AudioTimeline::Entry> found;
        for (const auto& e : engine::Audio::timeline().entries())
            if (e.clip == clip && e.time >= after - 1e-9) found = e;
        return found;
    }
};

TEST_P(SpokenPopupTest, SaysItsTextAfterThePopupSoundAndStopsWhenClosed) {
    const SpokenCase& c = GetParam();
    engine::Application::SetSystemLanguageOverride(c.deviceLanguage);
    engine::LogCapture log;
    const double start = engine::Time::unscaledTime();
    WritePrefs({}, c.newInstall);
    StartMenu();
    if (!c.newInstall) Tap(Levels()[1]->levelButton.get());
    ASSERT_TRUE(RunUntil([&] { return Named(c.popup) != nullptr; }, 3));
    StepSeconds(1);

    const auto opened = Started("popupOpen", start);
    ASSERT_TRUE(opened);
    const std::string voicePath = c.voice;
    const std::string voiceName = voicePath.substr(voicePath.find('/') + 1);
    const auto said = Started(voiceName, start);
    ASSERT_TRUE(said) << "the popup is not spoken";
    EXPECT_NEAR(said->time, opened->time + opened->length, 2 * kFrame) << "after the popup sound";
    // The clip of the interface's language: Russian and Ukrainian differ in length.
    const auto clip = engine::Resources::Load<engine::AudioClip>(voicePath);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(said->length, clip->length(), 1e-4);
    EXPECT_TRUE(log.Contains(std::string("MyPopup: ") + c.popup + " speaks " + voicePath));

    ASSERT_TRUE(said->PlayingAt(engine::Time::unscaledTime()));
    Tap(std::string(c.popup) + "/OK");
    const double closedAt = engine::Time::unscaledTime();
    StepSeconds(1);
    EXPECT_EQ(MyPopup::OpenCount(), 0);
    const auto after = Started(voiceName, said->time);
    ASSERT_TRUE(after);
    EXPECT_LE(after->stopTime, closedAt + 2 * kFrame) << "closing the popup silences it";
}

INSTANTIATE_TEST_SUITE_P(Popups, SpokenPopupTest,
                         ::testing::Values(SpokenCase{"LockedNoticeInRussian", "Russian", false,
                                                      "LockedLevelPopup", "Sounds/LevelLocked"},
                                           SpokenCase{"LockedNoticeInUkrainian", "Ukrainian", false,
                                                      "LockedLevelPopup", "Sounds-UK/LevelLocked"},
                                           SpokenCase{"WelcomeInRussian", "Russian", true,
                                                      "WelcomePopup", "Sounds/Welcome"},
                                           SpokenCase{"WelcomeInUkrainian", "Ukrainian", true,
                                                      "WelcomePopup", "Sounds-UK/Welcome"}),
                         [](const ::testing::TestParamInfo<SpokenCase>& p) {
                             return p.param.name;
                         });

}  // namespace
}  // namespace grovekeep::testing
