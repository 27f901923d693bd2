#pragma once
// After a good exam (two or three stars), once the game has been used on enough days and
// while it is not rated, shows the like-question popup `showDelayTime` after the exam and
// closes it `showTime` later. The exam's finale does not wait for it: a question still open
// when the finale's music ends goes with the scene.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace grovekeep {

class MyPopup;

class FinishExamShowQuestion : public engine::Behaviour {
public:
    // Hides the popup and reads the day count from the remote settings (default 2); before
    // they are in (an exam opened straight after the start) it reads them when they come.
    void Start() override;
    // The exam's end: starts the question's routine when the result and the history allow.
    void OnExamFinished(int starCount);

    // --- tuning ---
    float showDelayTime = 3;           // seconds from the end of the exam to the question
    float showTime = 20;               // seconds the question stays
    int DoYouLikeThisGameRundays = 3;  // days of use from which it may appear; <= 0: never

    // --- wiring ---
    engine::Ref<MyPopup> messagePopup;  // the question, marked with DoYouLikeQuestion

private:
    engine::Routine ShowQuestion();
    void ReadRunDays();

    bool shown_ = false;                     // at most once per exam scene
    engine::Subscription remoteSettingsIn_;  // waiting for the remote settings
};

}  // namespace grovekeep
