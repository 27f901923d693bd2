// The automated child: it plays a card to the end through pointer events, taps the
// finished picture once, and does the same again with the same seed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTimeline.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "game/autoplay/Autoplay.h"
#include "game/content/WordCard.h"
#include "tests/scenario/CardSceneFixture.h"

namespace grovekeep::testing {
namespace {

class AutoplayTest : public CardSceneTest {
protected:
    // The child's moves in one run of the owl card, seeded.
    std::vector<std::string> PlayOwl(uint32_t seed) {
        engine::LogCapture log;
        engine::Random::InitState(seed);
        Build({.resName = "owl", .autoplay = true});
        EXPECT_TRUE(RunUntil([&] { return engine::Audio::timeline().Count("owl") >= 2; }, 40));
        EXPECT_EQ(scene.card->Status(), WordCard::WordCardStatus::Complete);
        EXPECT_EQ(scene.autoplay->lettersDelivered(), 4);
        std::vector<std::string> moves;
        int dragsEnded = 0;
        for (const auto& line : log.lines()) {
            if (line.find("Autoplay: take") != std::string::npos) moves.push_back(line);
            // The drop that lets a slot take the letter does not swallow the drag's end.
            if (line.find("OnEndDrag:DragLetter - ") != std::string::npos) ++dragsEnded;
        }
        EXPECT_EQ(dragsEnded, 4);
        return moves;
    }
};

TEST_F(AutoplayTest, PlaysTheCardThenAsksForTheWordAgainTheSameWayForTheSameSeed) {
    std::vector<std::string> first = PlayOwl(5);
    ASSERT_EQ(first.size(), 4u);
    // The word was spelled and pronounced, then replayed by the child's tap.
    EXPECT_EQ(engine::Audio::timeline().Count("owl"), 2);
    scene = {};
    TearDown();
    SetUp();
    EXPECT_EQ(PlayOwl(5), first);
}

}  // namespace
}  // namespace grovekeep::testing
