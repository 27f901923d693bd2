#pragma once
// The player of the last page of a level: shows the exam-button card's picture without
// frost and without a dock, fades the exam button in, speaks the invitation once per visit
// of the loaded page, and opens the exam scene when the button is tapped.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/spelling/IWordCardPlayer.h"

namespace engine {
class AudioClip;
}

namespace grovekeep {

class DockLetterController;
class ExamButton;
class WordCard;
class WordCardView;

class ExamButtonPlayer : public engine::Behaviour, public IWordCardPlayer {
public:
    // The invitation's resource for the learning language.
    static const char* ExamQuestionPath();

    void InitView(std::shared_ptr<WordCard> wc) override;
    void BeforeShow() override {}
    void Play() override;
    void Stop() override;
    void Unload() override;
    bool IsCardLocked() override { return false; }
    void DebugPlay() override;
    // The exam button was tapped (after its fade-out): the exam scene opens at once.
    void OnButtonClick();

    void Start() override;

    // --- wiring ---
    engine::Ref<DockLetterController> dock;
    engine::Ref<ExamButton> examButton;
    engine::Ref<WordCardView> wordCardView;

    // --- state ---
    std::shared_ptr<WordCard> wordCard;
    std::shared_ptr<engine::AudioClip> examQuestion;
    bool playExamQuestion = true;  // the invitation is still owed in this visit

private:
    engine::Subscription clickSub_;
};

}  // namespace grovekeep
