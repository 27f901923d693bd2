// The play scene through real pointer events: where a level starts, what the pages show as
// the child moves, the locks, a replayed level's play/view choice, and the exam invitation.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTimeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfo.h"
#include "game/content/WordCardInfoList.h"
#include "game/content/WordCardList.h"
#include "game/scenes/MyPopup.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/WordCardPlayer.h"
#include "game/study/CopyrightButton.h"
#include "game/study/ExamButton.h"
#include "game/study/ExamButtonPlayer.h"
#include "game/study/LevelController.h"
#include "game/study/MyPage.h"
#include "game/study/MyPageController.h"
#include "game/study/MySnowButton.h"
#include "game/study/MyTransitionController.h"
#include "game/study/PlayViewDialogButtonPressed.h"
#include "tests/scenario/PlaySceneFixture.h"

namespace grovekeep::testing {
namespace {

using Status = WordCard::WordCardStatus;

// A level outside the list throws from `at` instead of reading past the end.
const WordCardInfoList& Level(int level) {
    return *WordCardInfoList::Levels().at(static_cast<size_t>(level));
}

// A page without a card gives an empty name, which Ring and ExpectedRing rely on at the ends of
// the level.
std::string NameOf(const WordCard* card) {
    return card ? card->cardInfo->resName() : "";
}

class PlayScene : public PlaySceneTest {
protected:
    bool NextShown() const { return scene.controller->m_NextButton->Visible(); }
    bool PrevShown() const { return scene.controller->m_PrevButton->Visible(); }
    // The play/view dialog when it is open.
    MyPopup* Dialog() const {
        // The dialog is recognised by its button handler, and the popup is then taken from the
        // same object. No handler in the scene means no dialog is open.
        auto* buttons = engine::FindObjectOfType<PlayViewDialogButtonPressed>();
        return buttons ? buttons->GetComponent<MyPopup>() : nullptr;
    }
    // Taps the dialog's button `name` ("Play", "View", "Exam", "Close") once it has grown in.
    void Choose(const std::string& name) {
        MyPopup* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        StepSeconds(0.5f);
        engine::Transform* button = nullptr;
        // The search covers the whole dialog by object name. If several objects share the name,
        // the last one found is tapped.
        for (auto* t : dialog->GetComponentsInChildren<engine::RectTransform>())
            if (t->gameObject()->name() == name) button = t;
        ASSERT_NE(button, nullptr) << name;
        engine::InputSimulator::Tap(finger, ScreenOf(button->position()));
        RunInput();
    }
    // Waits for the dialog of a replayed level, chooses, and waits until it has closed.
    void ChooseAndWait(const std::string& name) {
        // A second is enough here because the dialog opens about half a second after the level
        // starts.
        ASSERT_TRUE(RunUntil([this] { return Dialog() != nullptr; }, 1));
        Choose(name);
        ASSERT_TRUE(RunUntil([this] { return Dialog() == nullptr; }, 2)) << "the dialog stays";
    }
    // The cards on the previous, current and next pages.
    std::vector<std::string> Ring() const {
        // "?" marks a neighbour page that does not exist, while an empty name marks a page that
        // holds no card. ExpectedRing never gives "?", so a comparison also proves that both
        // neighbour pages are there.
        auto* c = scene.controller.get();
        return {c->PrevPage() ? NameOf(c->PrevPage()->wordCard.get()) : "?",
                NameOf(c->CurrentPage()->wordCard.get()),
                c->NextPage() ? NameOf(c->NextPage()->wordCard.get()) : "?"};
    }
    std::vector<std::string> ExpectedRing(int i) const {
        // Positions outside the list give an empty name. For the first card the expected ring is
        // therefore an empty name, card 0 and card 1.
        auto at = [this](int k) {
            return k >= 0 && k < cards().count()
                       ? NameOf(cards().wordCardList[static_cast<size_t>(k)].get())
                       : "";
        };
        return {at(i - 1), at(i), at(i + 1)};
    }
};

TEST_F(PlayScene, AFreshLevelStartsOnItsFirstCardAndShowsNextOnlyOnceItIsSpelled) {
    Build(0);
    EXPECT_EQ(cards().currentIndex(), 0);
    EXPECT_EQ(CurrentCardName(), Level(0).front()->resName());
    // The list holds one entry more than the level has words: the exam page, which is always last
    // here.
    ASSERT_EQ(cards().count(), static_cast<int>(Level(0).size()) + 1);
    EXPECT_EQ(cards().wordCardList.back()->mode, WordCardMode::examButton);
    for (int i = 0; i < static_cast<int>(Level(0).size()); ++i)
        EXPECT_EQ(NameOf(cards().wordCardList[static_cast<size_t>(i)].get()),
                  Level(0)[static_cast<size_t>(i)]->resName())
            << "the level's own order";
    StepSeconds(1);
    EXPECT_TRUE(Current()->wcPlayer->isPlaying) << "played at once, without a dialog";
    EXPECT_TRUE(Current()->IsPageLocked());
    EXPECT_FALSE(NextShown());
    EXPECT_FALSE(PrevShown());
    EXPECT_FALSE(scene.controller->copyrightButton->gameObject()->activeSelf());

    AssembleCurrentCard();
    EXPECT_TRUE(RunUntil([this] { return NextShown(); }, 1));
    EXPECT_FALSE(PrevShown()) << "nothing before the first card";
    EXPECT_EQ(scene.controller->copyrightButton->gameObject()->activeSelf(),
              Current()->wordCard->IsNeedToShowCopyrightInfo());
    // Finishing the first card is what raises the stored count to 1.
    EXPECT_EQ(WordCardInfoList::GetOpenCardCount(0), 1);
}

TEST_F(PlayScene, APageThatMayNotBeLeftHoldsStillOrFallsBack) {
    Build(0);
    StepSeconds(0.5f);
    ASSERT_TRUE(Current()->IsPageLocked());
    engine::LogCapture log;
    // While the card is being assembled a swipe does nothing at all.
    Swipe(0.6f, 0.2f);
    // A drag that began and fell back would also end on card 0 with progress 0. Only the log shows
    // that no drag was started at all.
    EXPECT_FALSE(log.Contains("OnBeginDrag"));
    EXPECT_EQ(cards().currentIndex(), 0);
    EXPECT_FLOAT_EQ(Progress(), 0);

    // A finished first card: the side before it can be pulled in by the limit only.
    AssembleCurrentCard();
    DragAndHold(-0.5f, 0.4f);
    // The finger travels half the screen width, yet the progress stops at -0.12 instead of
    // reaching -0.5.
    EXPECT_NEAR(Progress(), -0.12f, 1e-4);
    Release();
    WaitForRest();
    EXPECT_FLOAT_EQ(Progress(), 0);
    EXPECT_EQ(cards().currentIndex(), 0);
    EXPECT_TRUE(Current()->camera->enabled());
}

TEST_F(PlayScene, ResumingAfterThreeOpenedCardsLetsTheChildOnToTheFourth) {
    // The stored count is set before Build, so the cards already have their status when the scene
    // starts.
    WordCardInfoList::SetOpenCardCount(0, 3);
    Build(0);
    EXPECT_EQ(cards().currentIndex(), 0);
    // Only cards 0, 1 and 2 are complete. The loop also covers the exam entry at the end, which
    // must not be.
    for (int i = 0; i < cards().count(); ++i)
        EXPECT_EQ(cards().wordCardList[static_cast<size_t>(i)]->Status() == Status::Complete, i < 3)
            << i;
    // Three taps lead from card 0 to card 3, the first one that is not complete.
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(RunUntil([this] { return NextShown(); }, 2)) << i;
        TapPageButton(true);
        EXPECT_EQ(cards().currentIndex(), i);
    }
    EXPECT_EQ(CurrentCardName(), Level(0)[3]->resName());
    EXPECT_TRUE(RunUntil([this] { return Current()->wcPlayer->isPlaying; }, 1));
    EXPECT_TRUE(Current()->IsPageLocked()) << "the fourth card is the first to play";
    StepSeconds(1);
    EXPECT_FALSE(NextShown());
    EXPECT_FALSE(PrevShown());
}

TEST_F(PlayScene, ThePagesShowTheRightCardsAcrossTheWholeLevelAndBack) {
    // One star marks the level as passed, which brings up the dialog with the View choice used
    // below.
    WordCardInfoList::SetStarCount(0, 1);
    Build(0);
    ChooseAndWait("View");  // every card finished, free to browse
    StepFrames(2);
    const int last = cards().count() - 1;
    // Forward with the button, a swipe and the arrow key in turn; back the same ways.
    for (int i = 0; i <= last; ++i) {
        StepFrames(2);
        EXPECT_EQ(Ring(), ExpectedRing(i)) << "forward at " << i;
        // Neighbour pages stay loaded, so their cameras must be off and only the current page's
        // camera on.
        for (MyPage* page : engine::FindObjectsOfType<MyPage>())
            EXPECT_EQ(page->camera->enabled(), page == Current()) << "forward at " << i;
        if (i == last) break;
        ASSERT_TRUE(RunUntil([this] { return NextShown(); }, 2)) << i;
        // Card 0 is left with the button, card 1 with a swipe, card 2 with the arrow key, and then
        // the order repeats.
        if (i % 3 == 0) {
            TapPageButton(true);
        } else if (i % 3 == 1) {
            Swipe(0.7f, 0.3f);
        } else {
            engine::InputSimulator::PressKey(engine::KeyCode::RightArrow);
            RunInput();
            // As after a button tap, the turn needs a moment to start before waiting for rest
            // means anything.
            StepFrames(2);
            WaitForRest();
        }
        // The test stops at the first wrong position, since each later step would compare against
        // the wrong card.
        ASSERT_EQ(cards().currentIndex(), i + 1);
    }
    EXPECT_EQ(Current()->wordCard->mode, WordCardMode::examButton);
    // The button gets half a second to disappear before it is checked.
    StepSeconds(0.5f);
    EXPECT_FALSE(NextShown()) << "nothing after the exam page";
    for (int i = last; i > 0; --i) {
        ASSERT_TRUE(RunUntil([this] { return PrevShown(); }, 2)) << i;
        // The way back uses no key: even positions are left with the button and odd ones with a
        // swipe.
        if (i % 2 == 0) {
            TapPageButton(false);
        } else {
            Swipe(-0.7f, 0.3f);
        }
        ASSERT_EQ(cards().currentIndex(), i - 1);
        StepFrames(2);
        EXPECT_EQ(Ring(), ExpectedRing(i - 1)) << "back at " << i - 1;
    }
}

// `stars` and `opened` are the stored progress before the level is built. `choice` is the object
// name of the dialog button to tap, and `view` tells whether that choice finishes every card at
// once.
struct PassedCase {
    const char* name;
    int stars, opened;
    const char* choice;
    bool view;
};

class PlayScenePassed : public PlayScene, public ::testing::WithParamInterface<PassedCase> {};

TEST_P(PlayScenePassed, APassedLevelOffersPlayOrView) {
    const PassedCase& c = GetParam();
    WordCardInfoList::SetStarCount(0, c.stars);
    WordCardInfoList::SetOpenCardCount(0, c.opened);
    Build(0);
    EXPECT_EQ(cards().wordCardList.back()->mode, WordCardMode::examButton);
    // The bound `i + 1` leaves out the exam entry. Even with 7 cards opened before, the word cards
    // of a passed level begin as not started.
    for (int i = 0; i + 1 < cards().count(); ++i)
        EXPECT_EQ(cards().wordCardList[static_cast<size_t>(i)]->Status(), Status::NotStarted);
    StepSeconds(0.3f);
    EXPECT_EQ(Dialog(), nullptr) << "the dialog waits half a second";
    EXPECT_FALSE(Current()->wcPlayer->isPlaying);
    // 0.3 s have passed without a dialog, so up to 0.5 s more reaches beyond its half-second
    // delay.
    ASSERT_TRUE(RunUntil([this] { return Dialog() != nullptr; }, 0.5f));
    EXPECT_EQ(Dialog()->myPage.get(), Current());
    // While it is open the pages take no drags.
    engine::LogCapture log;
    Swipe(0.6f, 0.2f);
    EXPECT_FALSE(log.Contains("OnBeginDrag"));
    Choose(c.choice);
    StepSeconds(0.3f);
    // The tap only closes the dialog at first. Play must not have begun 0.3 s later, and the half
    // second after that gives the choice time to act.
    EXPECT_EQ(Current()->wcPlayer->isPlaying, false) << "the choice acts once the dialog closed";
    StepSeconds(0.5f);
    // The "view" sound tells the choices apart: it is heard once for View and not at all for Play
    // or Close.
    EXPECT_EQ(engine::Audio::timeline().Count("view"), c.view ? 1 : 0);
    for (int i = 0; i + 1 < cards().count(); ++i)
        EXPECT_EQ(cards().wordCardList[static_cast<size_t>(i)]->Status() == Status::Complete,
                  c.view)
            << i;
    EXPECT_EQ(Current()->IsPageLocked(), !c.view) << "a replay is played card by card";
    EXPECT_EQ(NextShown(), c.view);
    // The cards in memory were reset or finished, but the stored count must be the same as before.
    EXPECT_EQ(WordCardInfoList::GetOpenCardCount(0), c.opened) << "progress is kept";
}

// Either a star or a fully opened level brings up the dialog: the second row has one star with 3
// cards opened, the third no star with 7. Close is expected to act like Play.
INSTANTIATE_TEST_SUITE_P(Choices, PlayScenePassed,
                         ::testing::Values(PassedCase{"StarsPlay", 2, 7, "Play", false},
                                           PassedCase{"StarsView", 1, 3, "View", true},
                                           PassedCase{"AllOpenNoStarClose", 0, 7, "Close", false}),
                         [](const ::testing::TestParamInfo<PassedCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(PlayScene, TheLastPageInvitesToTheExamAndATapOpensIt) {
    bool examBuilt = false;
    engine::SceneManager::Register(2, "Scene_Exam", [&](engine::Scene&) { examBuilt = true; });
    WordCardInfoList::SetOpenCardCount(0, 7);
    Build(0);
    ChooseAndWait("View");
    // The check inside the loop also bounds it: if the next button stays away for 2 s the test
    // ends instead of looping on.
    while (cards().currentIndex() < cards().count() - 1) {
        ASSERT_TRUE(RunUntil([this] { return NextShown(); }, 2));
        TapPageButton(true);
    }
    const std::string invitation = "examQuestion";
    ExamButton* button = Current()->examButtonPlayer->examButton.get();
    EXPECT_TRUE(button->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Current()->wcPlayer->dock->dockLetters.empty()) << "no dock on the exam page";
    // The exam page is loaded as a neighbour before it is reached, so the count of one also shows
    // that the invitation did not play twice on the way.
    EXPECT_EQ(engine::Audio::timeline().Count(invitation), 1);
    // Back one page and forward again while the page stays loaded: no second invitation.
    TapPageButton(false);
    TapPageButton(true);
    EXPECT_EQ(engine::Audio::timeline().Count(invitation), 1);

    StepSeconds(1);  // faded in
    engine::InputSimulator::Tap(finger, ScreenOf(button->transform()->position()));
    RunInput();
    StepSeconds(0.2f);
    // Nothing may be built 0.2 s after the tap, but the scene must follow within another half
    // second.
    EXPECT_FALSE(examBuilt) << "the button fades out first";
    EXPECT_TRUE(RunUntil([&] { return examBuilt; }, 0.5f));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Scene_Exam");
}

TEST_F(PlayScene, TheExamChoiceOfTheDialogOpensTheExam) {
    std::string built;
    // Both scenes write to the same string, so opening the menu by mistake fails the check below
    // instead of going unnoticed.
    engine::SceneManager::Register(0, "Scene_Main", [&](engine::Scene&) { built = "menu"; });
    engine::SceneManager::Register(2, "Scene_Exam", [&](engine::Scene&) { built = "exam"; });
    WordCardInfoList::SetStarCount(0, 1);
    Build(0);
    ChooseAndWait("Exam");
    EXPECT_TRUE(RunUntil([&] { return built == "exam"; }, 3));
    EXPECT_EQ(LevelController::CurrentLevel, 0) << "the exam tests the same level";
}

TEST_F(PlayScene, TheBackKeyOpensTheMenu) {
    std::string built;
    engine::SceneManager::Register(0, "Scene_Main", [&](engine::Scene&) { built = "menu"; });
    Build(0);
    StepSeconds(0.5f);
    // Escape stands for the back key.
    engine::InputSimulator::PressKey(engine::KeyCode::Escape);
    RunInput();
    EXPECT_TRUE(RunUntil([&] { return built == "menu"; }, 3)) << "back to the level menu";
}

class PlaySceneMissingLevel : public PlayScene, public ::testing::WithParamInterface<int> {};

TEST_P(PlaySceneMissingLevel, ALevelThatDoesNotExistIsRefusedForTheDefaultOne) {
    const int level = GetParam();
    // The capture starts before Build, because the level is checked and the error logged while the
    // scene is being built.
    engine::LogCapture log;
    Build(level);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no level " + std::to_string(level + 1) +
                                                          " (there are 16), playing level 1"))
        << "levels are counted from 1 in the log";
    EXPECT_EQ(LevelController::CurrentLevel, 0);
    EXPECT_EQ(CurrentCardName(), Level(0).front()->resName());
}

// Levels count from 0 and there are 16, so 16 is the first one past the end and is logged as level
// 17. The value -7 is logged as level -6.
INSTANTIATE_TEST_SUITE_P(Levels, PlaySceneMissingLevel, ::testing::Values(16, 99, -7),
                         [](const ::testing::TestParamInfo<int>& p) {
                             // Test names cannot hold a minus sign, so -7 becomes "Minus7".
                             return p.param < 0 ? "Minus" + std::to_string(-p.param)
                                                : "Level" + std::to_string(p.param);
                         });

TEST_F(PlayScene, NoLevelChosenPlaysTheDefaultWithoutAnError) {
    engine::LogCapture quiet;
    // Unlike -7, the value -1 means that no level was chosen. It leads to the same first level but
    // must not log an error.
    Build(-1);
    EXPECT_EQ(quiet.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(LevelController::CurrentLevel, 0);
}

}  // namespace
}  // namespace grovekeep::testing
