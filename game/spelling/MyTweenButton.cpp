/*
 * Runs a button's press animation and ties its action to it. Pointer events only record whether
 * the button is held; Sync toggles the tween to match, and the tween's end events call Sync again
 * to catch up with changes made meanwhile. Press either fires at once or leaves pressDelayed for
 * the matching end event. `pressed` blocks further presses until the exit has ended and
 * nextPressDelay has passed.
 */
#include "game/spelling/MyTweenButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITween.h"
#include "game/content/MyUtils.h"

namespace grovekeep {

namespace {

bool Primary(const engine::PointerEventData& e) {
    return e.button == engine::PointerEventData::InputButton::Left;
}

}  // namespace

void MyTweenButton::Awake() {
    tween_ = engine::Ref<engine::UITween>(GetComponent<engine::UITween>());
    group_ = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
}

void MyTweenButton::Start() {
    engine::Ref<MyTweenButton> self(this);
    if (tween_) {
        tween_->onIntroEnd
            .Subscribe([self] {
                if (self) self->EndOfIntroTween();
            })
            .Release();
        tween_->onExitEnd
            .Subscribe([self] {
                if (self) self->EndOfExitTween();
            })
            .Release();
    }
    // Shown as it starts, so SetVisible has a change to make.
    _visible = !startVisible;
    SetVisible(startVisible, true);
}

void MyTweenButton::SetPointerDown(bool down) {
    if (_isPointerDown == down) return;
    _isPointerDown = down;
    // A running tween is not interrupted. On a quick tap the release is only recorded, and
    // EndOfIntroTween then starts the exit.
    if (!isTweeningNow) Sync();
}

void MyTweenButton::Sync() {
    if (tween_ && tween_->isOpen() != _isPointerDown) {
        isTweeningNow = true;
        // Forgets the previous animation's end, so a press waiting for the intro waits for this
        // one.
        if (_isPointerDown) animationState = AnimationState::none;
        tween_->Toggle();
    } else {
        isTweeningNow = false;
    }
}

void MyTweenButton::OnPointerDown(engine::PointerEventData& eventData) {
    // Comes before Press because Sync may reset animationState, which Press reads to choose
    // between firing and waiting.
    SetPointerDown(true);
    if (pressEventKind == PressEventKind::eventOnPointerDown && Primary(eventData)) Press();
}

void MyTweenButton::OnPointerUp(engine::PointerEventData&) {
    SetPointerDown(false);
}

void MyTweenButton::OnPointerExit(engine::PointerEventData&) {
    SetPointerDown(false);
}

void MyTweenButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (pressEventKind == PressEventKind::eventOnPointerClick && Primary(eventData)) Press();
}

void MyTweenButton::Press() {
    if (pressed) return;
    pressed = true;
    MyUtils::PlayClip(clickSound, false);
    // A click that arrives after its awaited tween has ended must fire here, as that end event has
    // already gone by.
    const bool now = pressEventDelay == PressEventDelay::invokeImmediately ||
                     (pressEventDelay == PressEventDelay::invokeOnIntroTween &&
                      animationState == AnimationState::introPlayed) ||
                     (pressEventDelay == PressEventDelay::invokeOnExitTween &&
                      animationState == AnimationState::exitPlayed);
    if (now)
        Fire();
    else
        pressDelayed = true;
}

void MyTweenButton::Fire() {
    // Cleared before the handlers run, so they find no press still pending.
    pressDelayed = false;
    onClick_.Raise();
}

void MyTweenButton::EndOfIntroTween() {
    animationState = AnimationState::introPlayed;
    Sync();
    if (pressDelayed && pressEventDelay == PressEventDelay::invokeOnIntroTween) Fire();
}

void MyTweenButton::EndOfExitTween() {
    animationState = AnimationState::exitPlayed;
    Sync();
    if (pressDelayed && pressEventDelay == PressEventDelay::invokeOnExitTween) Fire();
    if (nextPressDelay <= 0.01f) {
        ClearPressed();
    } else {
        engine::Ref<MyTweenButton> self(this);
        Invoke(kClearPressed, nextPressDelay, [self] {
            if (self) self->ClearPressed();
        });
    }
}

void MyTweenButton::ClearPressed() {
    pressed = false;
}

void MyTweenButton::PressTest() {
    engine::Log::Info("<color={0}>{1}</color>", "red", "PressTest()");
}

void MyTweenButton::SetVisible(bool visible, bool immidiately) {
    if (visible == _visible) return;
    // An older fade-out left running would deactivate the object after it had been shown again.
    StopAllRoutines();
    _visible = visible;
    if (immidiately || showHideTime < 0.01f) {
        if (group_) group_->SetAlpha(visible ? 1.0f : 0.0f);
        gameObject()->SetActive(visible);
        return;
    }
    if (visible) {
        if (group_) group_->SetAlpha(0);
        // Activated at alpha 0 before the routine starts, so the fade begins from an invisible but
        // active object.
        gameObject()->SetActive(true);
        StartRoutine(Fade(0, 1, false));
    } else if (gameObject()->activeInHierarchy()) {
        StartRoutine(Fade(1, 0, true));
    } else {
        gameObject()->SetActive(false);
    }
}

engine::Routine MyTweenButton::Fade(float from, float to, bool deactivateAtEnd) {
    for (float elapsed = 0;;) {
        // With showHideTime 0.2, 0.05 s elapsed gives t 0.25: alpha 0.25 fading in, 0.75 fading
        // out. SetVisible handles times under 0.01 itself, so the divisor is not zero.
        const float t = std::min(1.0f, elapsed / showHideTime);
        if (group_) group_->SetAlpha(from + (to - from) * t);
        // Tested after the alpha is set, so the final value is reached exactly even when a long
        // frame overshoots.
        if (t >= 1) break;
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    if (deactivateAtEnd) gameObject()->SetActive(false);
}

}  // namespace grovekeep
