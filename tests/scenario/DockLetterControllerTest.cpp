// How the dock is used: build a word's slots, map letters to reading pieces, scale the row,
// the spell button's life and the word playback's end. Runs without a window (layout only).

#include <gtest/gtest.h>

#include "app/templates/CardTemplates.h"
#include "app/templates/LetterTemplates.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ScreenResolutionChangeAlert.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfo.h"
#include "game/spelling/DockLetter.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/LetterView.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
namespace {

// Puts a dock inside an area of known size under a canvas. Tests resize `parent` to steer the
// dock's scale, and read `canvasRt` for the canvas edges.
class DockTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("Alert")->AddComponent<ScreenResolutionChangeAlert>();
        auto* canvasGo = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvasGo->AddComponent<engine::Canvas>();
        canvasRt = canvasGo->rectTransform();
        auto* parentGo =
            engine::GameObject::Create<engine::RectTransform>("DockArea", canvasGo->transform());
        parent = parentGo->rectTransform();
        parent->SetSizeDelta({1920, 1080});
        auto* dockGo = engine::GameObject::Create<engine::RectTransform>("Dock", parent);
        auto* grid = dockGo->AddComponent<engine::GridLayoutGroup>();
        grid->SetCellSize({150, 150});
        grid->SetSpacing({10, 10});
        dockGo->AddComponent<engine::CanvasGroup>();
        dock = dockGo->AddComponent<DockLetterController>();
        // The templates are in place before the first frame and before a test builds a word, as
        // the dock makes its slots and button from them.
        dock->dockLetterTemplate = DockLetterTemplate;
        dock->dragLetterTemplate = DragLetterTemplate;
        dock->spellButtonTemplate = SpellButtonTemplate;
        StepFrames(1);
    }

    // Rebuilds the row for `word` and gives the scale it settles at after two frames. Set the
    // parent's size before the call, since the scale follows from its width.
    float ScaleFor(const std::string& word) {
        dock->DoBuildDock(word, true, std::nullopt);
        StepFrames(2);
        return dock->transform()->localScale().x;
    }

    engine::RectTransform* canvasRt = nullptr;
    engine::RectTransform* parent = nullptr;
    DockLetterController* dock = nullptr;
};

// The hyphens split the name into pieces and get no slot: А is piece 0, КУ gives 1, 1 and ЛА gives
// 2, 2, so there are five slots.
TEST_F(DockTest, BuildsOneSlotPerLetterTiedToItsReadingPiece) {
    auto info = std::make_shared<const WordCardInfo>("А-ку-ла", "shark", WordCardMode::studyCard);
    auto card = std::make_shared<WordCard>(info);
    dock->BuildDock(card, true);
    ASSERT_EQ(dock->dockLetters.size(), 5u);
    std::vector<int> pieces;
    for (auto& s : dock->dockLetters) {
        pieces.push_back(s->phonemeIdx);
        EXPECT_TRUE(s->isDocked);
        EXPECT_EQ(s->Letter()->Status(), LetterView::Statuses::Dragging);
    }
    EXPECT_EQ(pieces, (std::vector<int>{0, 1, 1, 2, 2}));
    EXPECT_EQ(dock->dockLetters[1]->gameObject()->name(), "DockLetter - К");
    // The word has indices 0 to 4; one past the end gives -1 instead of failing.
    EXPECT_EQ(dock->GetPhonemaIndex(5), -1);
    // A bare word comes without a card and so without pieces: its slots carry -1. The new row also
    // replaces the old one in dockLetters.
    dock->DoBuildDock("АБ", true, std::nullopt);
    EXPECT_EQ(dock->dockLetters[0]->phonemeIdx, -1);
}

TEST_F(DockTest, WordsUpToNineLettersShareOneScaleLongerOnesShrink) {
    // 1920 / (160 * 11) = 1.09 -> 1 for short words; a narrow area makes it visible.
    parent->SetSizeDelta({1200, 1080});
    // A slot takes 160, the 150 cell plus 10 spacing. Up to nine letters the width is shared by 11
    // such steps, 1200 / 1760 = 0.68; ten letters need 12, 1200 / 1920 = 0.625.
    const float nine = ScaleFor("АБВГДЕЖЗИ");
    EXPECT_FLOAT_EQ(ScaleFor("А"), nine);
    EXPECT_FLOAT_EQ(nine, 1200.0f / (160 * 11));
    EXPECT_FLOAT_EQ(ScaleFor("АБВГДЕЖЗИК"), 1200.0f / (160 * 12));
    // 4000 / 1920 is about 2.08, but the scale is capped at 1, so a wide area never enlarges the
    // row.
    parent->SetSizeDelta({4000, 1080});
    EXPECT_FLOAT_EQ(ScaleFor("АБВГДЕЖЗИК"), 1.0f);
}

TEST_F(DockTest, SpellButtonAppearsOnceAndAHideIsNotUndoneWithinItsAnimation) {
    dock->DoBuildDock("КОТ", true, std::nullopt);
    StepFrames(1);
    dock->ShowSpellButton(true, 0);
    dock->ShowSpellButton(true, 0);
    StepSeconds(0.3f);
    EXPECT_TRUE(dock->IsSpellButtonVisible());
    // Three slots and one button: the second show added nothing.
    EXPECT_EQ(dock->transform()->childCount(), 4);
    dock->HideSpellButton();
    StepSeconds(0.2f);
    dock->ShowSpellButton(true, 0);  // the old button still exists: ignored
    StepSeconds(0.5f);
    EXPECT_FALSE(dock->IsSpellButtonVisible());
    // Only the three slots are left, so the late show neither kept the old button nor made a new
    // one.
    EXPECT_EQ(dock->transform()->childCount(), 3);
}

TEST_F(DockTest, ASecondHideWhileTheButtonGoesAwayLeavesTheRowCentred) {
    dock->DoBuildDock("КОТ", true, std::nullopt);
    StepFrames(2);
    auto* rt = dock->rectTransform();
    // The resting place before there is a button; the row must return to it.
    const float centre = rt->anchoredPosition().x;
    dock->ShowSpellButton(true, 0);
    StepSeconds(0.3f);
    ASSERT_TRUE(dock->IsSpellButtonVisible());
    // The developer toggle asks again while the hide animation plays: the button still counts.
    dock->HideSpellButton();
    StepSeconds(0.1f);
    // The button still counts as visible here, so the negation asks for a hide a second time. A
    // hide that shifted the row again would leave it off `centre` at the end.
    dock->ShowHideSpellButton(!dock->IsSpellButtonVisible());
    StepSeconds(1.0f);
    EXPECT_FALSE(dock->IsSpellButtonVisible());
    EXPECT_NEAR(rt->anchoredPosition().x, centre, 0.01f);
}

TEST_F(DockTest, TheWordPlaysToItsEndWhenTheCardDropsItsSoundDuringTheDelay) {
    auto card = std::make_shared<WordCard>(
        std::make_shared<const WordCardInfo>("Ко-т", "cat", WordCardMode::studyCard));
    card->nameSound = engine::AudioClip::Create("cat", 0.6);
    dock->BuildDock(card, true);
    StepFrames(2);
    int finished = 0;
    auto sub = dock->OnSpellFinished.Subscribe([&] { ++finished; });
    // The sound is dropped 0.2 s into the 0.5 s delay, before it starts. Delay and clip together
    // last 1.1 s and the test runs to 1.7 s, so the end has time to come, and must come exactly
    // once.
    dock->PlayTheTheWordSoundAndHighlight(0.5f, nullptr);
    StepSeconds(0.2f);
    card->nameSound = nullptr;  // as an unload does
    StepSeconds(1.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(dock->isSpelling);
}

TEST_F(DockTest, StopRaisesSpellFinishedEvenWhenNothingIsSpelled) {
    int finished = 0;
    auto sub = dock->OnSpellFinished.Subscribe([&] { ++finished; });
    dock->Stop();
    // No frame runs in between, so the event is raised inside Stop itself.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(dock->isSpelling);
}

TEST_F(DockTest, MoveDockJumpsForShortDurationsAndSlidesOtherwise) {
    dock->DoBuildDock("КОТ", true, std::nullopt);
    StepFrames(2);
    auto* rt = dock->rectTransform();
    dock->MoveDock(false, 0.01f);
    // Read without stepping a frame: so short a move is done at once. With `false` the row sits at
    // the centre, y = 0.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 0);
    dock->MoveDock(true, 0.5f);
    StepFrames(10);
    // Ten frames are well short of the 0.5 s slide, so the row must be caught on its way. Down is
    // negative, hence bottom < midway < 0.
    const float midway = rt->anchoredPosition().y;
    StepSeconds(0.6f);
    const float bottom = rt->anchoredPosition().y;
    EXPECT_LT(bottom, midway);
    EXPECT_LT(midway, 0);
    // The lower edge sits bottomDockPadding above the canvas's lower edge.
    const float canvasHeight = canvasRt->rect().height;
    // Measured from the canvas centre: the lower edge is at minus half the height, then come the
    // padding of 20 and half the scaled row. A row 150 high at scale 1 on a canvas of 1080 would
    // give 20 + 75 - 540 = -445.
    EXPECT_NEAR(bottom, 20 + rt->rect().height * rt->localScale().y * 0.5f - canvasHeight * 0.5f,
                0.5f);
}

}  // namespace
}  // namespace grovekeep
