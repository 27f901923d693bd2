// A child plays study cards headless: real pointer events on the loose letters, the frost,
// the completion, the applause and the stored progress.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTimeline.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/MyUtils.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfoList.h"
#include "game/content/WordCardList.h"
#include "game/spelling/DockLetter.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/DragLetterHandler.h"
#include "game/spelling/LetterView.h"
#include "game/spelling/MakeImpulse.h"
#include "game/spelling/WordCardPlayer.h"
#include "game/spelling/WordCardView.h"
#include "tests/scenario/CardSceneFixture.h"

namespace grovekeep::testing {
namespace {

using Status = WordCard::WordCardStatus;

// Most of the slowest burst upwards, in world units (a drop at rest would give about 0).
float FlingSpeed(const engine::Ref<DragLetterHandler>& letter) {
    return 0.8f * letter->GetComponent<MakeImpulse>()->rangeVelocityY.x *
           MyUtils::GetParentCanvasScaleFactor(letter->gameObject());
}

TEST_F(CardSceneTest, FourLetterWordMeltsTheFrostAndCompletesOnce) {
    // Level 3 "puma": ПУМА, the 7th card; the first three cards of the level were opened before.
    WordCardInfoList::SetOpenCardCount(3, 3);
    Build({.resName = "puma"});
    ASSERT_EQ(scene.card->LocalizedName(), "ПУМА");
    int completions = 0;
    auto sub = scene.card->OnStatusChanged.Subscribe([&](WordCard& c) {
        if (c.Status() == Status::Complete) ++completions;
    });

    // Letters flung: the card is Playing with frost 1, the view heads for 0.8.
    EXPECT_EQ(scene.card->Status(), Status::Playing);
    EXPECT_FLOAT_EQ(scene.card->FrostProgress(), 1.0f);
    EXPECT_EQ(LooseLetters().size(), 4u);
    WaitForLettersAtRest();
    EXPECT_NEAR(scene.view->realFrostAmount, 0.8f, 1e-4);
    EXPECT_TRUE(scene.view->shineParticles->activeSelf());  // sparkles over the frost

    std::vector<float> frostDrawn;
    std::vector<float> progress;
    for (int k = 0; k < 4; ++k) {
        auto letters = LooseLetters();
        ASSERT_FALSE(letters.empty());
        DockLetter* slot = nullptr;
        engine::Ref<DragLetterHandler> letter;
        for (auto& l : letters) {
            for (auto& s : scene.dock->dockLetters) {
                if (!s->isDocked && s->IsLetterAccepted(l->Letter())) {
                    slot = s.get();
                    letter = l;
                    break;
                }
            }
            if (slot) break;
        }
        WaitForLettersAtRest();
        DragLetterTo(letter, slot);
        EXPECT_FALSE(letter) << "letter " << k << " was not taken";
        progress.push_back(scene.card->FrostProgress());
        if (k < 3) {
            // The drawn frost settles at 0.45 + 0.35 * missing / n.
            StepSeconds(1.0f);
            frostDrawn.push_back(scene.view->realFrostAmount);
        }
    }
    EXPECT_EQ(progress, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    ASSERT_EQ(frostDrawn.size(), 3u);
    EXPECT_NEAR(frostDrawn[0], 0.45f + 0.35f * 3 / 4, 1e-4);
    EXPECT_NEAR(frostDrawn[1], 0.45f + 0.35f * 2 / 4, 1e-4);
    EXPECT_NEAR(frostDrawn[2], 0.45f + 0.35f * 1 / 4, 1e-4);

    EXPECT_EQ(scene.card->Status(), Status::Complete);
    EXPECT_EQ(completions, 1);
    // Applause at the completion, at half volume.
    const auto* applause = engine::Audio::timeline().Last("applause");
    ASSERT_NE(applause, nullptr);
    EXPECT_NEAR(applause->volume, 0.5f, 1e-4);
    // Opened cards: the list's first locked index after this card (cards 0..2 opened before,
    // this one is 6, so the run of opened cards at the front stays 3).
    EXPECT_EQ(WordCardInfoList::GetOpenCardCount(3), scene.list->firstLockedIndex);
    EXPECT_EQ(scene.list->firstLockedIndex, 3);
    // The page stays locked while the word is spelled, and the frost goes to 0.
    EXPECT_TRUE(scene.player->IsCardLocked());
    RunUntil([&] { return !scene.player->IsCardLocked(); }, 15);
    EXPECT_FALSE(scene.player->IsCardLocked());
    EXPECT_FLOAT_EQ(scene.view->realFrostAmount, 0.0f);
    EXPECT_FALSE(scene.view->shineParticles->activeSelf());
    EXPECT_EQ(completions, 1);
}

TEST_F(CardSceneTest, TheFirstCardOfALevelStoresOneOpenedCard) {
    Build({.resName = "hedgehog"});
    DockAll();
    EXPECT_EQ(scene.card->Status(), Status::Complete);
    EXPECT_EQ(WordCardInfoList::GetOpenCardCount(0), 1);
}

TEST_F(CardSceneTest, AShuffledReplayOfAnOpenedLevelKeepsItsOpenedCount) {
    WordCardInfoList::SetOpenCardCount(0, 7);
    Build({.resName = "hedgehog"});
    // As in a replay: every card of the level new, so the lock index starts again.
    scene.list->ApplyStatusToCards(Status::NotStarted, scene.list->count());
    scene.card->SetStatus(Status::Playing);
    scene.list->UpdateLockIndex();
    DockAll();
    EXPECT_EQ(scene.card->Status(), Status::Complete);
    EXPECT_EQ(scene.list->firstLockedIndex, 1);
    EXPECT_EQ(WordCardInfoList::GetOpenCardCount(0), 7);
    EXPECT_TRUE(WordCardInfoList::IsAllCardsOpen(0));
}

TEST_F(CardSceneTest, FrostOfANotPlayedCardAndOfACompleteOne) {
    Build({.resName = "owl"});
    // Page loaded: 0.55 at once, then play flings the letters and animates to 0.8.
    EXPECT_EQ(scene.view->drawCount() > 0, true);
    scene.player->Stop();
    scene.card->SetStatus(Status::Complete);
    scene.player->InitView(scene.card);
    EXPECT_FLOAT_EQ(scene.view->realFrostAmount, 0.0f);
    for (auto& s : scene.dock->dockLetters)
        EXPECT_EQ(s->Letter()->Status(), LetterView::Statuses::DockFull);
    // A complete card is unlocked two frames after Play().
    scene.player->Play();
    EXPECT_TRUE(scene.player->IsCardLocked());
    StepFrames(2);
    EXPECT_FALSE(scene.player->IsCardLocked());
    EXPECT_TRUE(LooseLetters().empty());
}

TEST_F(CardSceneTest, AHalfPlayedCardShowsAsNotPlayed) {
    Build({.resName = "owl"});
    ASSERT_EQ(scene.card->Status(), Status::Playing);
    scene.player->Stop();
    scene.player->InitView(scene.card);
    EXPECT_EQ(scene.card->Status(), Status::NotStarted);
    EXPECT_FLOAT_EQ(scene.view->realFrostAmount, 0.55f);
    EXPECT_TRUE(scene.view->shineParticles->activeSelf());
    // Drawn only when the amount changes: idle frames draw nothing.
    StepFrames(1);
    int draws = scene.view->drawCount();
    StepFrames(10);
    EXPECT_EQ(scene.view->drawCount(), draws);
}

TEST_F(CardSceneTest, BurstLettersPassThroughEachOtherForASecond) {
    Build({.resName = "owl"});
    StepSeconds(0.4f);
    for (auto& l : LooseLetters())
        EXPECT_EQ(l->GetComponent<engine::BoxCollider2D>()->size(), (engine::Vector2{10, 10}));
    StepSeconds(1.0f);
    for (auto& l : LooseLetters())
        EXPECT_EQ(l->GetComponent<engine::BoxCollider2D>()->size(), (engine::Vector2{140, 140}));
}

TEST_F(CardSceneTest, AQuickDragLeavesTheLetterOnItsGlidePathAndAStillReleaseDropsIt) {
    Build({.resName = "owl"});
    WaitForLettersAtRest();
    engine::Ref<DragLetterHandler> letter = LooseLetters().front();
    const engine::Vector2 from = ScreenOf(letter->transform()->position());
    const engine::Vector2 to{from.x > kScreenWidth / 2.0f ? 60.0f : kScreenWidth - 60.0f,
                             kScreenHeight * 0.8f};
    // Released 3 frames after the press: within the 0.1 s glide.
    Drag(from, to, 0.05f);
    engine::Vector2 at = ScreenOf(letter->transform()->position());
    EXPECT_GT(glm::distance(at, from), 1.0f);
    EXPECT_GT(glm::distance(at, to), 20.0f);
    // Press, move past the threshold, hold still, release: no throw.
    WaitForLettersAtRest();
    engine::Vector2 p = ScreenOf(letter->transform()->position());
    engine::Vector2 q{p.x, p.y + 60};
    engine::InputSimulator::Press(finger, p);
    for (int i = 1; i <= 10; ++i)
        engine::InputSimulator::Move(finger, p + (q - p) * (i / 10.0f), 1.0f / 60);
    for (int i = 0; i < 30; ++i) engine::InputSimulator::Move(finger, q, 1.0f / 60);
    engine::InputSimulator::Release(finger, 1.0f / 60);
    const float until = engine::InputSimulator::scheduledUntil();
    while (engine::Time::unscaledTime() <= until + 0.02f) StepFrames(1);
    // The throw velocity is the finger's, measured still: the letter drops from rest.
    EXPECT_LT(glm::length(letter->lastVelocity), 1.0f);
}

TEST_F(CardSceneTest, SeriesRuleRefusesALaterSlotAndFlingsTheLetter) {
    Build({.resName = "puma", .series = true});
    WaitForLettersAtRest();
    engine::Ref<DragLetterHandler> u = Loose("У");
    ASSERT_TRUE(u);
    DockLetter* second = Slot(1);
    // Hover over the second slot: Error, because the first is empty.
    engine::Vector2 from = ScreenOf(u->transform()->position());
    engine::Vector2 over = ScreenOf(second->transform()->position());
    engine::InputSimulator::Press(finger, from);
    for (int i = 1; i <= 20; ++i)
        engine::InputSimulator::Move(finger, from + (over - from) * (i / 20.0f), 1.0f / 60);
    const float until = engine::InputSimulator::scheduledUntil();
    while (engine::Time::unscaledTime() <= until + 0.02f) StepFrames(1);
    StepFrames(2);
    EXPECT_EQ(second->Letter()->HighlightStatus(), LetterView::HighlightStatuses::Error);
    engine::InputSimulator::Release(finger);
    StepFrames(1);
    EXPECT_EQ(second->Letter()->HighlightStatus(), LetterView::HighlightStatuses::None);
    EXPECT_FALSE(second->isDocked);
    // The burst flings it upwards one frame after the drop.
    StepFrames(2);
    ASSERT_TRUE(u);
    EXPECT_TRUE(u->enabled());
    EXPECT_GT(u->GetComponent<engine::Rigidbody2D>()->velocity().y, FlingSpeed(u));
    // In order it is accepted.
    WaitForLettersAtRest();
    DragLetterTo(Loose("П"), Slot(0));
    WaitForLettersAtRest();
    DragLetterTo(Loose("У"), Slot(1));
    EXPECT_TRUE(Slot(1)->isDocked);
}

TEST_F(CardSceneTest, ALetterLikeADockedSlotsLetterIsRefusedThere) {
    // ЛАМА: two А.
    Build({.resName = "lama"});
    WaitForLettersAtRest();
    DragLetterTo(Loose("А"), Slot(1));
    ASSERT_TRUE(Slot(1)->isDocked);
    WaitForLettersAtRest();
    engine::Ref<DragLetterHandler> other = Loose("А");
    ASSERT_TRUE(other);
    DragLetterTo(other, Slot(1));
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->enabled());
    EXPECT_FALSE(Slot(3)->isDocked);
    StepFrames(2);
    EXPECT_GT(other->GetComponent<engine::Rigidbody2D>()->velocity().y, FlingSpeed(other));
    WaitForLettersAtRest();
    DragLetterTo(other, Slot(3));
    EXPECT_TRUE(Slot(3)->isDocked);
}

TEST_F(CardSceneTest, ALetterDraggedOutOfTheAreaIsPutBackWithClamp) {
    Build({.resName = "owl"});
    WaitForLettersAtRest();
    engine::Ref<DragLetterHandler> letter = LooseLetters().front();
    engine::LogCapture log;
    Drag(ScreenOf(letter->transform()->position()), {kScreenWidth + 400, kScreenHeight / 2.0f},
         0.3f);
    EXPECT_TRUE(log.Contains("CLAMP! "));
    StepFrames(30);
    auto* parent = letter->transform()->parent()->rectTransform();
    float hx = parent->rect().width / parent->localScale().x * 0.5f;
    EXPECT_LE(letter->transform()->localPosition().x, hx + 0.01f);
    EXPECT_GE(letter->transform()->position().x, 0.0f);
    EXPECT_LE(letter->transform()->position().x, static_cast<float>(kScreenWidth));
}

class LongWordTest : public CardSceneTest {
protected:
    // Every frame from the first, no loose letter may lie outside the area, not even once.
    void ExpectLettersMadeInside(const char* resName) {
        CardSceneOptions options{.resName = resName};
        ApplyCardSceneSettings(options);
        auto built = BuildCardScene(engine::SceneManager::GetActiveScene(), options);
        ASSERT_TRUE(built.has_value());
        auto* parent = built->dock->DragLettersParent->rectTransform();
        int seen = 0;
        for (int frame = 0; frame < 20; ++frame) {
            StepFrames(1);
            float hx = parent->rect().width / parent->localScale().x * 0.5f;
            float hy = parent->rect().height / parent->localScale().y * 0.5f;
            seen = std::max(seen, parent->childCount());
            for (int i = 0; i < parent->childCount(); ++i) {
                engine::Vector3 p = parent->GetChild(i)->localPosition();
                EXPECT_LE(std::abs(p.x), hx + 0.01f) << resName << " frame " << frame;
                EXPECT_LE(std::abs(p.y), hy + 0.01f) << resName << " frame " << frame;
            }
        }
        EXPECT_GE(seen, 8) << resName;
    }
};

TEST_F(LongWordTest, TurtlesLettersAreMadeInsideTheArea) {
    ExpectLettersMadeInside("turtle");
}

TEST_F(LongWordTest, DinosaursLettersAreMadeInsideTheArea) {
    ExpectLettersMadeInside("dinosaur");
}

TEST_F(CardSceneTest, ANameWithASpaceHasABlankSlotThatNeedsNoLetter) {
    // "Кит Ёж": a blank piece between the words.
    Build({.info = Card("Ки-т- -Ё-ж", "hedgehog"), .series = true});
    ASSERT_EQ(scene.dock->dockLetters.size(), 6u);
    DockLetter* blank = Slot(3);
    EXPECT_TRUE(blank->Letter()->IsLetterEmpty());
    EXPECT_TRUE(blank->isDocked);
    EXPECT_EQ(blank->Letter()->image->sprite(), nullptr);
    EXPECT_EQ(blank->Letter()->image->color(), (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(LooseLetters().size(), 5u);
    WaitForLettersAtRest();
    DragLetterTo(Loose("К"), Slot(0));
    EXPECT_FLOAT_EQ(scene.card->FrostProgress(), 0.8f);
    WaitForLettersAtRest();
    DragLetterTo(Loose("И"), Slot(1));
    WaitForLettersAtRest();
    DragLetterTo(Loose("Т"), Slot(2));
    // With the series rule the letter after the space follows the letter before it.
    WaitForLettersAtRest();
    DragLetterTo(Loose("Ё"), Slot(4));
    EXPECT_TRUE(Slot(4)->isDocked);
    WaitForLettersAtRest();
    DragLetterTo(Loose("Ж"), Slot(5));
    EXPECT_EQ(scene.card->Status(), Status::Complete);
    EXPECT_EQ(blank->Letter()->image->sprite(), nullptr);
}

TEST_F(CardSceneTest, AMissingWordSoundUnlocksThePageRightAfterTheLetters) {
    Build({.info = Card("Ё-ж", "no-such-animal")});
    DockAll();
    ASSERT_EQ(scene.card->Status(), Status::Complete);
    engine::LogCapture log;
    // Completion + 2.5 s + two letter names and pauses, then the word is missing.
    EXPECT_TRUE(RunUntil([&] { return !scene.player->IsCardLocked(); }, 6));
    EXPECT_TRUE(
        log.Contains("ERROR: doPlayTheTheWordSoundAndHighlight(), wordCard.nameSound == null, "
                     "Names/no-such-animal"));
    EXPECT_FALSE(scene.dock->isSpelling);
}

TEST_F(CardSceneTest, ATapOnTheFinishedPictureReplaysTheWordAShortDragDoesNot) {
    Build({.resName = "owl"});
    DockAll();
    ASSERT_TRUE(RunUntil([&] { return !scene.player->IsCardLocked(); }, 15));
    const int before = engine::Audio::timeline().Count("owl");
    ASSERT_EQ(before, 1);
    const int threshold = kScreenWidth / 100;  // 6 pixels
    const engine::Vector2 at{kScreenWidth / 2.0f, kScreenHeight * 0.85f};
    struct Case {
        float dx;
        bool replays;
    };
    for (Case c : {Case{threshold - 1.0f, true}, Case{static_cast<float>(threshold), false}}) {
        const int count = engine::Audio::timeline().Count("owl");
        Drag(at, {at.x + c.dx, at.y}, 0.1f);
        StepFrames(2);
        EXPECT_EQ(engine::Audio::timeline().Count("owl"), count + (c.replays ? 1 : 0))
            << "dx " << c.dx;
        RunUntil([&] { return !scene.dock->isSpelling; }, 5);
    }
}

// Хом'як: the word's apostrophe is a letter of its own, typed ' in the word list. The tiles
// draw it as a primer prints it (ʼ), while the slot still takes the ' letter and its sound
// keeps its name.
TEST_F(CardSceneTest, TheApostropheIsDrawnTypographicAndPlaysAsTheLetterItIs) {
    Build({.resName = "hamster", .uiLanguage = "uk"});
    WaitForLettersAtRest();
    const std::string apostrophe = "'", drawn = "\u02BC";
    int slot = -1;
    for (size_t i = 0; i < scene.dock->dockLetters.size(); ++i) {
        if (Slot(static_cast<int>(i))->Letter()->Character() == apostrophe)
            slot = static_cast<int>(i);
    }
    ASSERT_EQ(slot, 3) << "Хом'як has its apostrophe fourth";
    EXPECT_EQ(Slot(slot)->Letter()->labelNormal->text(), drawn);
    EXPECT_EQ(Slot(slot)->Letter()->labelFrozen->text(), drawn);
    engine::Ref<DragLetterHandler> letter = Loose(apostrophe);
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->Letter()->label->text(), drawn);

    engine::LogCapture log;
    DragLetterTo(letter, Slot(slot));
    EXPECT_TRUE(Slot(slot)->isDocked);
    EXPECT_EQ(Slot(slot)->Letter()->label->text(), drawn) << "still drawn ʼ once placed";
    EXPECT_TRUE(log.Contains("path: Letters-UK/'"));
}

}  // namespace
}  // namespace grovekeep::testing
