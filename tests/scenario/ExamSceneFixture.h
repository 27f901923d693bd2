#pragma once
// Runs the exam scene headless and answers its questions through real pointer events: a
// finger taps the pictures where they are on the screen.

#include <string>
#include <vector>

#include "app/ExamScene.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
class ExamCardView;
}

namespace grovekeep::testing {

class ExamSceneTest : public engine::testing::EngineTest {
protected:
    // A small screen keeps the software renderer quick; the layout scales with it.
    static constexpr int kScreenWidth = 320;
    static constexpr int kScreenHeight = 180;

    void SetUp() override;

    // Builds the exam of level index `level` (-1: none chosen) and runs its first frame.
    void Build(int level, ExamSceneOptions options = {});

    // Runs until the next question is asked (at most `maxSeconds`); false when none came.
    bool WaitForQuestion(float maxSeconds = 30);
    // Runs until the exam has finished (stars shown); false when it did not.
    bool WaitForFinish(float maxSeconds = 40);
    // Taps the view's picture at its centre on the screen, then runs until it was handled.
    void Tap(const engine::Ref<ExamCardView>& view);
    // A view of the current question that does not show the asked card.
    engine::Ref<ExamCardView> WrongView(int which = 0) const;
    // Answers the current question: `wrongTaps` taps on wrong pictures, then the right one.
    void Answer(int wrongTaps);
    // Answers every question, question i with wrongTaps[i] wrong taps first; records what
    // each question showed in `asked`.
    void AnswerAll(const std::vector<int>& wrongTaps);
    // Names of the praise clips played so far, in order.
    std::vector<std::string> PraisesPlayed() const;

    struct Asked {
        std::string word;                 // the asked card's word
        std::vector<std::string> shown;   // the four pictures' words
        bool spellButtonAtStart = false;  // the spell button came with the question
    };
    std::vector<Asked> asked;

    engine::Vector2 ScreenOf(engine::Vector3 world) const;

    ExamSceneHandles scene;
    int finger = 0;
    int answered = 0;  // questions answered by this fixture
};

}  // namespace grovekeep::testing
