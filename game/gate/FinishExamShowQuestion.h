#pragma once
// After a good exam (two or three stars), once the game has been used on enough days and
// while it is not rated, shows the like-question popup `showDelayTime` after the exam and
// closes it `showTime` later. The exam's finale asks IsBusy() and waits meanwhile, so the
// scene does not change under the question.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace grovekeep {

class MyPopup;

class FinishExamShowQuestion : public engine::Behaviour {
public:
    // Hides the popup and reads the day count from the remote settings (default 2).
    void Start() override;
    // The exam's end: starts the question's routine when the result and the history allow.
    void OnExamFinished(int starCount);
    // The question is waiting to be shown or is on screen.
    bool IsBusy() const;

    // --- tuning ---
    float showDelayTime = 3;           // seconds from the end of the exam to the question
    float showTime = 20;               // seconds the question stays
    int DoYouLikeThisGameRundays = 3;  // days of use from which it may appear; <= 0: never

    // --- wiring ---
    engine::Ref<MyPopup> messagePopup;  // the question, marked with DoYouLikeQuestion

private:
    engine::Routine ShowQuestion();

    bool shown_ = false;    // at most once per exam scene
    bool waiting_ = false;  // between the exam's end and the question
};

}  // namespace grovekeep
