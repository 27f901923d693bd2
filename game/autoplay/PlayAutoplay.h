#pragma once
// An automated child for the play scene: it plays each card of the level as the card
// autoplay does (real pointer events through the event system), then turns to the next
// page, by the next button and by a swipe in turn, until the exam invitation; there it taps
// the exam button once the invitation has been heard, unless told to stop at it. On a level
// played before it answers the play-or-look question with play; it waits for the scene fade
// to end before its first tap, and presses again when a turn did not take.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"

namespace grovekeep {

class MyPage;
class MyPageController;

class PlayAutoplay : public engine::Behaviour {
public:
    void Start() override;

    // --- tuning ---
    int pointerId = 0;           // a finger
    float swipeSeconds = 0.25f;  // a quick flick across most of the screen
    float lookSeconds = 0.4f;    // a pause on a finished card before turning
    float giveUpSeconds = 60;    // a page that never lets go ends the run (logged)
    float turnWaitSeconds = 4;   // for the page to turn after a press, before pressing again
    bool tapExamButton = true;   // go on into the exam at the invitation
    float listenSeconds = 2.5f;  // at the invitation, before tapping the exam button

    // --- wiring ---
    engine::Ref<MyPageController> controller;

    // --- state ---
    int cardsPlayed() const { return cardsPlayed_; }
    int turns() const { return turns_; }
    bool atExam() const { return atExam_; }

private:
    engine::Routine Run();
    engine::Routine PlayCard(engine::Ref<MyPage> page);
    engine::Routine Turn();
    engine::Routine TapExamButton(engine::Ref<MyPage> page);
    engine::Routine AnswerPlayView();

    engine::Ref<MyPage> page_;  // the page being played
    int cardsPlayed_ = 0;
    int turns_ = 0;
    bool atExam_ = false;
    bool turnFailed_ = false;
};

}  // namespace grovekeep
