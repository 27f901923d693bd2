// Taps in the card scene: a slot says its letter (or its reading piece with phonics), the
// spell button spells the letters without the word, Escape (the back key) quits.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTimeline.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/KeyCode.h"
#include "game/content/WordCard.h"
#include "game/spelling/DockLetter.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/MyAnimatedButton.h"
#include "game/spelling/WordCardPlayer.h"
#include "tests/scenario/CardSceneFixture.h"

namespace grovekeep::testing {
namespace {

// The expected clip depends on the word and the slot index used in the test as well as on
// `phonics`; change them together.
struct SlotTapCase {
    const char* name;
    bool phonics;
    const char* clip;
};

class CardSceneSlotTapTest : public CardSceneTest,
                             public ::testing::WithParamInterface<SlotTapCase> {};

TEST_P(CardSceneSlotTapTest, ATapOnASlotSaysItsLetterOrWithPhonicsItsReadingPiece) {
    const SlotTapCase& c = GetParam();
    Build({.resName = "owl", .phonics = c.phonics});
    WaitForLettersAtRest();
    // The clip may have played before the tap, so the test compares a difference and not a total.
    const int before = engine::Audio::timeline().Count(c.clip);
    // The third slot of СОВА, still empty.
    engine::InputSimulator::Tap(finger, ScreenOf(Slot(2)->transform()->position()));
    // Tap only queues the press and release; frames must run past their scheduled end before the
    // clip can be counted.
    RunUntil(
        [] {
            return engine::Time::unscaledTime() > engine::InputSimulator::scheduledUntil() + 0.02f;
        },
        1);
    EXPECT_EQ(engine::Audio::timeline().Count(c.clip), before + 1) << c.clip;
}

// Slot 2 counts from zero: in С, О, В, А it is В, and with phonics the expected piece is ВА, which
// begins with that letter.
INSTANTIATE_TEST_SUITE_P(Spelling, CardSceneSlotTapTest,
                         ::testing::Values(SlotTapCase{"LetterNames", false, "В"},
                                           SlotTapCase{"Phonics", true, "ВА"}),
                         [](const ::testing::TestParamInfo<SlotTapCase>& p) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the suite and made of letters, digits or underscores.
                             return std::string(p.param.name);
                         });

TEST_F(CardSceneTest, TheSpellButtonSpellsTheLettersWithoutTheWord) {
    Build({.resName = "owl"});
    DockAll();
    // Docking the last letter is not the end of the card's own sequence, so the button is shown
    // only once the lock is off, with up to 15 * 60 = 900 frames to get there.
    ASSERT_TRUE(RunUntil([&] { return !scene.player->IsCardLocked(); }, 15));
    scene.dock->ShowSpellButton(false, 0);
    ASSERT_TRUE(scene.dock->IsSpellButtonVisible());
    StepFrames(2);
    int finished = 0;
    auto sub = scene.dock->OnSpellFinished.Subscribe([&] { ++finished; });
    // Both counts are taken after docking, so clips played until then do not matter. С occurs once
    // in СОВА, hence exactly one more below.
    const int words = engine::Audio::timeline().Count("owl");
    const int letters = engine::Audio::timeline().Count("С");
    engine::InputSimulator::Tap(finger,
                                ScreenOf(scene.dock->_spellButton->transform()->position()));
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 5));
    EXPECT_EQ(engine::Audio::timeline().Count("С"), letters + 1);
    EXPECT_EQ(engine::Audio::timeline().Count("owl"), words);
    EXPECT_FALSE(scene.dock->isSpelling);
}

TEST_F(CardSceneTest, EscapeQuits) {
    Build({.resName = "owl"});
    // Without this check a quit request already standing would let the test pass with no help from
    // the key.
    EXPECT_FALSE(engine::Engine::quitRequested());
    engine::InputSimulator::PressKey(engine::KeyCode::Escape);
    StepFrames(2);
    EXPECT_TRUE(engine::Engine::quitRequested());
}

}  // namespace
}  // namespace grovekeep::testing
