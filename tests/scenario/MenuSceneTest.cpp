// The level menu played as a child and a parent play it: taps on level buttons, swipes over
// the pages, the back key, and the parental gate's keypad, all through real pointer events.

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SceneRegistry.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gate/ParentalGate.h"
#include "game/gate/ParentalGateOpenPopUp.h"
#include "game/scenes/AppSceneLoader.h"
#include "game/scenes/MyLevelScene.h"
#include "game/scenes/MyMenuLevel.h"
#include "game/scenes/MyPopup.h"
#include "game/scenes/NativeShowToast.h"
#include "game/study/LevelController.h"
#include "tests/scenario/MenuSceneFixture.h"

namespace grovekeep::testing {
namespace {

// Records the messages that reach its object.
class MessageLog : public engine::Behaviour {
public:
    // Copies the text, since the view may not outlive the call.
    void OnMessage(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

// Each case writes the stars and then compares every level button with them: its background, its
// lock and its shine.
TEST_F(MenuSceneTest, TheMenuShowsTheStoredStarsAndLocks) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> prefs;
        std::vector<int> stars;  // shown per level from the first; -1: locked
    };
    const std::vector<Case> cases = {
        {"fresh", {}, {0, -1, -1}},
        {"level 1 with two stars", {{"Level-0", 2}}, {2, 0, -1}},
        {"levels 1 to 5 passed",
         {{"Level-0", 3}, {"Level-1", 1}, {"Level-2", 2}, {"Level-3", 3}, {"Level-4", 1}},
         {3, 1, 2, 3, 1, 0, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WritePrefs(c.prefs);  // the menu is built afresh over it
        StartMenu();
        const auto levels = Levels();
        // Asserted, not just expected, since the loop below relies on the number of levels.
        ASSERT_EQ(levels.size(), 16u);
        for (size_t i = 0; i < levels.size(); ++i) {
            SCOPED_TRACE(i + 1);
            // Levels past the end of a case's list count as locked. For {2, 0, -1} level 1 has two
            // stars, level 2 is open without stars, and levels 3 to 16 are locked.
            const int stars = i < c.stars.size() ? c.stars[i] : -1;
            MyMenuLevel* level = levels[i];
            const auto shown = level->buttonBackground->GetComponent<engine::Image>()->sprite();
            // Backgrounds 0 to 3 go with the number of stars, and index 4 is the locked one.
            EXPECT_EQ(shown, level->backgrounds[stars < 0 ? 4 : static_cast<size_t>(stars)]);
            EXPECT_EQ(level->buttonLockImage->activeSelf(), stars < 0);
            // The shine marks a level that is open but has no star yet, so a locked level and a
            // passed one both go without.
            EXPECT_EQ(level->ShineAnimation->activeSelf(), stars == 0);
            EXPECT_TRUE(level->buttonIcon->GetComponent<engine::Image>()->sprite());
        }
    }
}

// The same swipe is made under the popup and after it has closed. Since it turns the page the
// second time, the popup is what stopped it the first time.
TEST_F(MenuSceneTest, ALockedLevelExplainsItselfAndBlocksThePagesUntilClosed) {
    WritePrefs({});
    StartMenu();
    engine::LogCapture log;
    Tap(Levels()[1]->levelButton.get());
    StepSeconds(0.5f);
    ASSERT_EQ(MyPopup::OpenCount(), 1);
    ASSERT_NE(Named("LockedLevelPopup"), nullptr);
    EXPECT_FALSE(AppSceneLoader::isChangingScene());

    Swipe(-0.6f);
    EXPECT_EQ(Menu()->currentLevelIndex(), 0) << "a swipe under the popup turns no page";
    Tap("LockedLevelPopup/OK");
    StepSeconds(0.7f);
    EXPECT_EQ(MyPopup::OpenCount(), 0);
    EXPECT_EQ(Named("LockedLevelPopup"), nullptr);
    EXPECT_EQ(Named("PopupBackground"), nullptr);

    Swipe(-0.6f);
    EXPECT_EQ(Menu()->currentLevelIndex(), 1);
    Swipe(0.6f);
    EXPECT_EQ(Menu()->currentLevelIndex(), 0);
    EXPECT_EQ(ActiveScene(), "Scene_Main");
    // The active scene alone would not show a play scene that was loaded and left again, so the
    // log is asked too.
    EXPECT_FALSE(log.Contains("Scene 'Scene_Play' loaded"));
}

// The desktop may blank the screen on the idle menu; never while a child plays a level.
TEST_F(MenuSceneTest, TheScreenMayBlankOnTheMenuButNotInALevel) {
    WritePrefs({{"Level-0", 1}});  // not a new install: no welcome
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);  // as a level leaves it
    StartMenu();
    StepSeconds(0.1f);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    Tap(Levels()[0]->levelButton.get());
    StepSeconds(2.5f);  // the whole fade
    ASSERT_EQ(ActiveScene(), "Scene_Play");
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
}

// Two stars on level 2 leave level 3 open, and its index 2 is what LevelController must hold.
// Further taps land during the fade, one of them on another level; neither may change the target
// or load the scene twice.
TEST_F(MenuSceneTest, AnOpenLevelFadesToThePlaySceneOnceWithTheLevelSet) {
    WritePrefs({{"Level-0", 1}, {"Level-1", 2}});
    StartMenu();
    engine::LogCapture log;
    Tap(Levels()[2]->levelButton.get());
    StepSeconds(0.3f);
    // Caught in mid-fade: the overlay is already visible while the menu is still the active scene.
    EXPECT_GT(AppSceneLoader::fadeAlpha(), 0.2f);
    EXPECT_EQ(ActiveScene(), "Scene_Main");
    Tap(Levels()[2]->levelButton.get());  // the overlay takes further taps
    Tap(Levels()[0]->levelButton.get());
    StepSeconds(0.5f);
    EXPECT_EQ(ActiveScene(), "Scene_Play");
    EXPECT_EQ(LevelController::CurrentLevel, 2);
    StepSeconds(1);
    EXPECT_FALSE(AppSceneLoader::isChangingScene());
    EXPECT_EQ(log.Count("Scene 'Scene_Play' loaded"), 1);

    // Back in the menu the stars are still there; the play scene goes back with the back key.
    PressBack();
    StepSeconds(2);
    EXPECT_EQ(ActiveScene(), "Scene_Main");
    EXPECT_EQ(LevelController::CurrentLevel, 2);
}

// The play scene shows under the fading overlay: a back press there is not lost, it leads
// back to the menu once the fade has ended. One pressed while the menu fades out is not.
TEST_F(MenuSceneTest, ABackPressWhileThePlaySceneIsRevealedLeadsBackWhenTheFadeEnds) {
    WritePrefs({});
    StartMenu();
    Tap(Levels()[0]->levelButton.get());
    StepSeconds(0.3f);
    PressBack();  // the menu is still fading out
    StepSeconds(0.75f);
    ASSERT_EQ(ActiveScene(), "Scene_Play");
    ASSERT_TRUE(AppSceneLoader::isChangingScene());
    PressBack();
    StepSeconds(0.5f);
    EXPECT_EQ(ActiveScene(), "Scene_Play");
    EXPECT_TRUE(RunUntil([] { return ActiveScene() == "Scene_Main"; }, 2))
        << "the press during the reveal was lost";
    EXPECT_TRUE(RunUntil([] { return !AppSceneLoader::isChangingScene(); }, 1));
    StepSeconds(2);
    EXPECT_EQ(ActiveScene(), "Scene_Main") << "one press, one change";
    EXPECT_FALSE(engine::Engine::quitRequested());
}

// F11 switches fullscreen on and off on any screen (headless the backend only remembers).
TEST_F(MenuSceneTest, F11SwitchesFullscreen) {
    WritePrefs({});
    StartMenu();
    engine::RenderBackend* backend = engine::RenderBackend::Current();
    ASSERT_NE(backend, nullptr);
    ASSERT_FALSE(backend->fullscreen());
    engine::InputSimulator::PressKey(engine::KeyCode::F11);
    StepFrames(2);
    EXPECT_TRUE(backend->fullscreen());
    engine::InputSimulator::PressKey(engine::KeyCode::F11);
    StepFrames(2);
    EXPECT_FALSE(backend->fullscreen());
}

// A star on index 8 opens index 9, which sits on the second page.
TEST_F(MenuSceneTest, ALevelOfTheSecondPageBringsTheMenuBackOnThatPage) {
    WritePrefs({{"Level-8", 1}});
    StartMenu();
    Tap("NextLevels");
    StepSeconds(1);
    ASSERT_EQ(Menu()->currentLevelIndex(), 1);
    Tap(Levels()[9]->levelButton.get());
    StepSeconds(2);
    ASSERT_EQ(ActiveScene(), "Scene_Play");
    EXPECT_EQ(LevelController::CurrentLevel, 9);
    PressBack();
    StepSeconds(1.6f);
    ASSERT_EQ(ActiveScene(), "Scene_Main");
    // The rebuilt menu starts on the first page and turns to the page of the last level by itself
    // a little later, so the index is checked before and after that turn.
    EXPECT_EQ(Menu()->currentLevelIndex(), 0);
    StepSeconds(1.2f);
    EXPECT_EQ(Menu()->currentLevelIndex(), 1);
}

TEST_F(MenuSceneTest, TheBackKeyClosesTheNewestPopupFirstThenQuitsOnADoublePress) {
    WritePrefs({});
    StartMenu();
    Tap(Levels()[3]->levelButton.get());  // the locked-level notice
    StepSeconds(0.5f);
    // A dialog opens the gate over it (as About does for its links).
    Named("Settings")->GetComponent<ParentalGateOpenPopUp>()->OpenParentalGate();
    StepSeconds(0.5f);
    ASSERT_EQ(MyPopup::OpenCount(), 2);
    PressBack();
    EXPECT_EQ(MyPopup::OpenCount(), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(Named("ParentalGatePopup"), nullptr);
    EXPECT_NE(Named("LockedLevelPopup"), nullptr);
    PressBack();
    StepSeconds(0.7f);
    EXPECT_EQ(MyPopup::OpenCount(), 0);
    EXPECT_FALSE(engine::Engine::quitRequested());

    // On the menu itself: one press arms the quit and, half a second later, says so.
    auto* toast = engine::FindObjectOfType<NativeShowToast>();
    ASSERT_NE(toast, nullptr);
    PressBack();
    StepSeconds(0.4f);
    EXPECT_FALSE(toast->isShowing());
    StepSeconds(0.2f);
    EXPECT_TRUE(toast->isShowing());
    EXPECT_EQ(toast->text(), "Нажмите ещё раз, чтобы выйти");
    EXPECT_FALSE(engine::Engine::quitRequested());
    StepSeconds(3);
    EXPECT_FALSE(toast->isShowing()) << "the toast fades after its time";
}

// A second back press on the menu quits when it comes within half a second or while the
// toast asks for it; once the toast has gone it only arms the quit again.
struct SecondPressCase {
    const char* name;
    float after;  // seconds after the first press
    bool quits;
};

class MenuSecondBackPressTest : public MenuSceneTest,
                                public ::testing::WithParamInterface<SecondPressCase> {};

TEST_P(MenuSecondBackPressTest, QuitsWithinHalfASecondOrWhileTheToastIsShown) {
    const SecondPressCase& c = GetParam();
    WritePrefs({});
    StartMenu();
    auto* toast = engine::FindObjectOfType<NativeShowToast>();
    ASSERT_NE(toast, nullptr);
    PressBack();
    StepSeconds(c.after);
    const bool toastShown = toast->isShowing();
    PressBack();
    EXPECT_EQ(engine::Engine::quitRequested(), c.quits) << "toast shown: " << toastShown;
    if (c.quits) return;
    // It armed a new double press.
    StepSeconds(0.2f);
    PressBack();
    EXPECT_TRUE(engine::Engine::quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Gaps, MenuSecondBackPressTest,
                         ::testing::Values(SecondPressCase{"Quick", 0.3f, true},
                                           SecondPressCase{"JustAfterTheToastCame", 0.6f, true},
                                           SecondPressCase{"WhileTheToastFades", 2.65f, true},
                                           SecondPressCase{"AfterTheToastWent", 3.5f, false}),
                         [](const auto& c) { return std::string(c.param.name); });

// Adds message logs to the button that opens the gate and to the canvas above it, so the tests can
// check who is told about the outcome.
class MenuGateTest : public MenuSceneTest {
protected:
    ParentalGate* OpenGate() {
        WritePrefs({});
        StartMenu();
        // Attached before the tap, so that no message of the gate is missed. StartMenu has to come
        // first, as it builds these objects.
        Named("Canvas")->AddComponent<MessageLog>();
        Named("Settings")->AddComponent<MessageLog>();
        Tap("Settings");
        StepSeconds(0.5f);
        return engine::FindObjectOfType<ParentalGate>();
    }
    void TypeOnKeypad(const std::string& digits) {
        for (char d : digits) Tap("ParentalGatePopup/Key" + std::string(1, d));
    }
    // Works for objects that were given a log in OpenGate; others would give a null component.
    static std::vector<std::string> Heard(const char* object) {
        return Named(object)->GetComponent<MessageLog>()->messages;
    }
};

// The outcome comes in two steps: first the message to the opener and its parent, then the dialog
// half a second later. The two waits of 0.6 s check them apart.
TEST_F(MenuGateTest, TheNamedDigitsOpenTheDialogBehindTheGate) {
    ParentalGate* gate = OpenGate();
    ASSERT_NE(gate, nullptr);
    const std::string names = gate->digitsToEnter->text();
    EXPECT_NE(names.find(", "), std::string::npos) << names;
    // A digit without a text would show its token between '#' signs.
    EXPECT_EQ(names.find('#'), std::string::npos) << "every digit has its word: " << names;
    TypeOnKeypad(gate->Answer());
    StepSeconds(0.6f);
    EXPECT_EQ(Heard("Settings"), std::vector<std::string>{"ParentalGateAccept"});
    EXPECT_EQ(Heard("Canvas"), std::vector<std::string>{"ParentalGateAccept"});
    StepSeconds(0.6f);
    EXPECT_EQ(Named("ParentalGatePopup"), nullptr);
    EXPECT_NE(Named("SettingsDialog"), nullptr)
        << "the settings dialog opened 0.5 s after the gate";
}

// A wrong entry costs nothing but the typing: the field is emptied, the gate stays open, the
// opener hears nothing, and the same digits are still asked for, so the right answer is accepted
// afterwards.
TEST_F(MenuGateTest, WrongDigitsAreRefusedWithTheErrorSound) {
    ParentalGate* gate = OpenGate();
    ASSERT_NE(gate, nullptr);
    // A copy, to compare with the gate's digits after the refusal.
    const auto digits = gate->digits;
    std::string wrong = gate->Answer();
    // An answer starting 4, 7 is typed as 7, 4.
    std::swap(wrong[0], wrong[1]);  // the digits differ, so this is wrong
    TypeOnKeypad(wrong);
    EXPECT_EQ(gate->digitsEntered->text(), wrong);
    StepSeconds(0.6f);
    EXPECT_EQ(gate->digitsEntered->text(), "");
    EXPECT_EQ(engine::Audio::timeline().Count("error"), 1);
    EXPECT_EQ(gate->digits, digits);
    EXPECT_TRUE(Heard("Settings").empty());
    EXPECT_EQ(MyPopup::OpenCount(), 1);
    // The number keys type too.
    for (char d : gate->Answer()) {
        engine::InputSimulator::TypeText(std::string(1, d));
        StepFrames(2);
    }
    StepSeconds(0.6f);
    EXPECT_EQ(Heard("Settings"), std::vector<std::string>{"ParentalGateAccept"});
}

// The message is out within the frames of the tap, while the popup needs longer to go. The wait
// also passes the half second after which an accepted gate would have opened the settings.
TEST_F(MenuGateTest, CancelTellsTheOpenerAndItsParentsAndClosesTheGate) {
    ASSERT_NE(OpenGate(), nullptr);
    Tap("ParentalGatePopup/Cancel");
    EXPECT_EQ(Heard("Settings"), std::vector<std::string>{"ParentalGateCancel"});
    EXPECT_EQ(Heard("Canvas"), std::vector<std::string>{"ParentalGateCancel"});
    StepSeconds(1.2f);
    EXPECT_EQ(MyPopup::OpenCount(), 0);
    EXPECT_EQ(Named("SettingsDialog"), nullptr);
    EXPECT_EQ(Named("ParentalGatePopup"), nullptr);
}

// Closes the welcome popup by OK and then by Close while it is still on its way out. The open
// count must end at 0, so the second tap may not count it down again, and the background must go
// with it.
TEST_F(MenuSceneTest, APopupClosedTwiceGoesOnceAndANewInstallIsWelcomedOnce) {
    WritePrefs({}, true);
    StartMenu();
    ASSERT_NE(Named("WelcomePopup"), nullptr);
    EXPECT_EQ(MyPopup::OpenCount(), 1);
    Tap("WelcomePopup/OK");
    PressBack();  // closing already: the back key reaches the menu below
    Tap("WelcomePopup/Close");
    StepSeconds(1);
    EXPECT_EQ(MyPopup::OpenCount(), 0);
    EXPECT_EQ(Named("WelcomePopup"), nullptr);
    EXPECT_EQ(Named("PopupBackground"), nullptr);
    // Back on the menu after a level: no second welcome.
    Tap(Levels()[0]->levelButton.get());
    // The way through the play scene builds the menu a second time over the same preferences,
    // where the welcome must not come again.
    StepSeconds(2);
    PressBack();
    StepSeconds(2);
    ASSERT_EQ(ActiveScene(), "Scene_Main");
    EXPECT_EQ(Named("WelcomePopup"), nullptr);
}

// --popup: a dialog that reports its opening opens once analytics can take the report.
TEST_F(MenuSceneTest, APopupAtStartWaitsForAnalyticsSoItsEventIsKept) {
    CommandLineOptions options;
    options.popup = "feedback";
    RegisterScenes(options);
    WritePrefs({});
    engine::LogCapture log;
    StartMenu();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("### FBA.LogEvent: DISLIKE"); }, 5));
    EXPECT_TRUE(log.Contains("fba:  -> Action = ShowDialog"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Analytics client is not ready"));
    EXPECT_NE(Named("FeedbackDialog"), nullptr);
}

}  // namespace
}  // namespace grovekeep::testing
