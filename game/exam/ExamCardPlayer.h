#pragma once
// The exam: for each card of the level's shuffled list, four different animals of the
// level fly into the four quarters, the asked one's name is written in the dock and a voice
// asks for its picture. A wrong tap frosts that picture (with the error sound) and offers
// the spell button; the right tap is praised, the right picture comes to the middle, grows
// and the word is spelled. After the last card the questions with a wrong tap give the
// stars: at most one such question 3, two or three 2, more 1. A better result is stored,
// shown on the star display with the rabbit, and reported.
//
// Sits on the exam scene's root object; StartExam gives it the list and starts it.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/exam/ExamCardView.h"
#include "game/spelling/IWordCardPlayer.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace grovekeep {

class DockLetterController;
class ExamButton;
class FinishExamShowQuestion;
class WordCard;
class WordCardList;

class ExamCardPlayer : public engine::Behaviour, public IWordCardPlayer {
public:
    // Stars for the number of questions with a wrong tap.
    static int StarCountFor(int errorCount);

    // Takes the list of `wc` (the first question): all its cards Complete and unlocked, so
    // the dock shows whole words. Hides and clears the dock.
    void InitView(std::shared_ptr<WordCard> wc) override;
    void BeforeShow() override {}
    // Shows the start button (when there is one, its tap starts the exam), hides the
    // pictures and starts the exam.
    void Play() override;
    // Hides the start button and lets go of its tap.
    void Stop() override;
    void Unload() override {}
    bool IsCardLocked() override { return false; }
    // Developer entry: every question counts as answered right after 2 s.
    void DebugPlay() override;

    // Starts the exam routine (from the first question of the list's cursor on), replacing
    // a running one.
    void StartExam();
    // A view was tapped. Taps count only while a question is asked.
    void OnExamCardClicked(ExamCardView* view);
    // Stars, storage, display, report; then the like-question is told the result.
    void FinishExam();

    // The view showing the asked card (empty before the first question).
    engine::Ref<ExamCardView> RightView() const;
    // True from the voice's question until the right tap.
    bool isAsking() const { return isAsking_; }
    // Questions asked so far.
    int questionCount() const { return questionCount_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- tuning ---
    float errorFrostAmount = 0.68f;  // frost of a wrongly tapped picture
    bool showDebugLog = true;        // "examLog: " lines

    // --- wiring ---
    engine::Ref<engine::GameObject> examRootObj;  // parent of the four views
    engine::Template examCardTemplate;            // one picture: carries an ExamCardView
    engine::Ref<ExamButton> examButton;           // optional start button (the exam scene has none)
    engine::Ref<DockLetterController> dock;
    std::shared_ptr<engine::AudioClip> errorSound;
    std::shared_ptr<engine::AudioClip> applausesSound;
    std::vector<std::shared_ptr<engine::AudioClip>> answersRight;  // praise, loaded at start
    engine::Ref<engine::GameObject> rabbit;                        // the finale, shown at the end
    engine::Ref<engine::GameObject> stars;                         // carries an ExamSetStarCount
    engine::Ref<FinishExamShowQuestion> finishExamShowQuestion;  // the like-question; may be absent

    // --- state ---
    int starCount = 0;
    int errorCount = 0;                                    // questions with at least one wrong tap
    std::vector<engine::Ref<ExamCardView>> views;          // creation order
    std::vector<std::shared_ptr<WordCard>> questionCards;  // view i shows card i
    WordCardList* sourceWordCards = nullptr;               // owned by StartExam on this object
    std::shared_ptr<engine::AudioClip> selectRightPicSound;
    int lastPraiseIndex = -1;
    bool rightCardPressed = false;
    bool errorCardPressed = false;
    bool debugAutoAnswer = false;

private:
    engine::Routine doExam();
    engine::Routine AskQuestion();
    engine::Routine RewardAnswer();
    engine::Routine doHideSpellButton();
    void ChooseQuestionCards();
    engine::Ref<engine::AudioSource> PlayPraise();
    ExamCardView* CreateView(ExamCardView::ExamCardPositions position);
    void ExamLog(std::string_view text) const;

    engine::Ref<engine::AudioSource> praise_;  // the praise playing, empty when none
    engine::Subscription examButtonClick_;
    engine::RoutineHandle examRoutine_;
    float sceneStartTime_ = 0;  // Time::time() when the scene was built
    int questionCount_ = 0;
    bool isAsking_ = false;
};

}  // namespace grovekeep
