#pragma once
// Plays the play scene headless through real pointer events: swipes over the pages, taps
// on the page buttons, and an automated child for the cards a test needs assembled.

#include <memory>
#include <string>
#include <vector>

#include "app/PlayScene.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
class MyPage;
class WordCard;
class WordCardList;
}  // namespace grovekeep

namespace grovekeep::testing {

class PlaySceneTest : public engine::testing::EngineTest {
protected:
    static constexpr int kScreenWidth = 640;
    static constexpr int kScreenHeight = 360;

    void SetUp() override;

    // Builds the play scene on `level` (0-based; CurrentLevel as the menu sets it) and runs
    // until the first page has started.
    void Build(int level);

    WordCardList& cards() const;
    MyPage* Current() const;
    // The card shown by the current page, its resource name ("" for none).
    std::string CurrentCardName() const;
    float Progress() const;
    // At rest: no move and no transition running.
    bool AtRest() const;
    // Runs until the strip is at rest (at most `maxSeconds`).
    void WaitForRest(float maxSeconds = 5);

    // Assembles the current card with real pointer events and waits until it is spelled.
    void AssembleCurrentCard();
    // A horizontal swipe across `fraction` of the screen width (positive: towards the next
    // page, the finger moving left) in `seconds`; with `holdSeconds` the finger rests before
    // it lets go. Runs until the strip is at rest again.
    void Swipe(float fraction, float seconds, float holdSeconds = 0);
    // Presses and drags without letting go; ends with the finger held.
    void DragAndHold(float fraction, float seconds);
    void Release();
    // Taps the next or previous button, then waits for rest.
    void TapPageButton(bool next);
    // Screen centre of an object.
    static engine::Vector2 ScreenOf(engine::Vector3 world);

    template <class Pred>
    bool RunUntil(Pred pred, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60) && !pred(); ++i) StepFrames(1);
        return pred();
    }
    void RunInput();  // runs until the scheduled input was handled

    PlaySceneHandles scene;
    int finger = 0;
};

}  // namespace grovekeep::testing
