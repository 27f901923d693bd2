// The start of a card rebuilds the dock: the old row of slots goes (destroyed, freed at the
// frame's end) as the new row comes. Nothing destroyed is laid out or drawn, so the new row
// is placed and shown alone, and each loose letter is made exactly on its own slot.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "game/spelling/DockLetter.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/DragLetterHandler.h"
#include "tests/scenario/CardSceneFixture.h"

namespace grovekeep::testing {
namespace {

// What the camera drew in one frame.
struct DrawnFrame {
    int slots = 0;      // slot tiles drawn (one graphic per tile background)
    int destroyed = 0;  // graphics drawn whose object was already destroyed
};

struct RowCase {
    const char* resName;
    size_t letters;
};

class CardRowTest : public CardSceneTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(CardRowTest, LooseLettersAreMadeOnTheirOwnSlotsOfTheOnlyRowDrawn) {
    const RowCase& c = GetParam();
    CardSceneOptions options{.resName = c.resName};
    ApplyCardSceneSettings(options);
    auto built = BuildCardScene(engine::SceneManager::GetActiveScene(), options);
    ASSERT_TRUE(built.has_value());
    scene = *built;
    engine::Canvas* canvas = scene.dock->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);

    std::vector<DrawnFrame> frames;
    engine::Subscription drawn = engine::Camera::onPostRender().Subscribe([&](engine::Camera&) {
        DrawnFrame frame;
        engine::CanvasRenderer::Walk(*canvas, [&](engine::Graphic& g, const auto&) {
            engine::GameObject* go = g.gameObject();
            if (go->IsDestroying() || g.IsDestroying()) ++frame.destroyed;
            auto* slot = go->GetComponentInParent<DockLetter>();
            if (slot && slot->transform() == go->transform()) ++frame.slots;
        });
        frames.push_back(frame);
    });
    // Run frame by frame up to the one in which the letters are made.
    for (int i = 0; i < 20 && LooseLetters().size() < c.letters; ++i) StepFrames(1);
    auto letters = LooseLetters();
    ASSERT_EQ(letters.size(), c.letters) << c.resName;

    for (size_t i = 0; i < letters.size(); ++i) {
        const engine::Vector2 letter = ScreenOf(letters[i]->transform()->position());
        const engine::Vector2 slot = ScreenOf(Slot(static_cast<int>(i))->transform()->position());
        EXPECT_NEAR(letter.x, slot.x, 0.5f) << c.resName << " letter " << i;
        EXPECT_NEAR(letter.y, slot.y, 0.5f) << c.resName << " letter " << i;
    }
    ASSERT_FALSE(frames.empty());
    for (size_t f = 0; f < frames.size(); ++f) {
        EXPECT_EQ(frames[f].destroyed, 0) << c.resName << " frame " << f + 1;
        EXPECT_LE(frames[f].slots, static_cast<int>(c.letters))
            << c.resName << " frame " << f + 1 << ": one row of slots";
    }
    EXPECT_EQ(frames.back().slots, static_cast<int>(c.letters)) << c.resName;
    drawn.Unsubscribe();
}

INSTANTIATE_TEST_SUITE_P(Words, CardRowTest,
                         ::testing::Values(RowCase{"hedgehog", 2}, RowCase{"badger", 6}),
                         [](const ::testing::TestParamInfo<RowCase>& p) {
                             return std::string(p.param.resName);
                         });

}  // namespace
}  // namespace grovekeep::testing
