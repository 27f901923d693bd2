#pragma once
// Plays card scenes headless through real pointer events: a finger presses on
// a loose letter, drags it past the threshold and lets go over a slot.

#include <memory>
#include <string>
#include <vector>

#include "app/CardScene.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
class DockLetter;
class DragLetterHandler;
}  // namespace grovekeep

namespace grovekeep::testing {

class CardSceneTest : public engine::testing::EngineTest {
protected:
    // A small screen keeps the software renderer quick; the layout scales with it.
    static constexpr int kScreenWidth = 640;
    static constexpr int kScreenHeight = 360;

    void SetUp() override;
    // The headless screen SetUp makes (a fixture may shrink it before SetUp).
    int screenWidth = kScreenWidth;
    int screenHeight = kScreenHeight;

    // Builds the scene and runs it until the letters have burst out (Play started).
    void Build(CardSceneOptions options);
    // A study card of one's own (raw name with hyphens, resource name).
    static std::shared_ptr<const WordCardInfo> Card(const std::string& rawName,
                                                    const std::string& resName);

    // Runs frames until every loose letter has rested for a while (at most `maxSeconds`).
    void WaitForLettersAtRest(float maxSeconds = 8);
    // The loose letters now (not captured).
    std::vector<engine::Ref<DragLetterHandler>> LooseLetters() const;
    // A loose letter showing `character`, or an empty ref.
    engine::Ref<DragLetterHandler> Loose(const std::string& character) const;
    DockLetter* Slot(int index) const;

    engine::Vector2 ScreenOf(engine::Vector3 world) const;
    // Press at `from`, drag over `seconds` to `to`, release; then runs until it was handled.
    void Drag(engine::Vector2 from, engine::Vector2 to, float seconds = 0.4f);
    // Drags the letter onto the slot, then runs until the slot has taken it (or refused it).
    void DragLetterTo(engine::Ref<DragLetterHandler> letter, DockLetter* slot);
    // Docks every letter, each into the first slot that accepts it, recording the frost
    // progress after each.
    std::vector<float> DockAll();
    // Runs frames until pred() or `maxSeconds` passed; returns pred().
    template <class Pred>
    bool RunUntil(Pred pred, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60) && !pred(); ++i) StepFrames(1);
        return pred();
    }

    CardSceneHandles scene;
    int finger = 0;

private:
    bool burstSeen_ = false;
};

}  // namespace grovekeep::testing
