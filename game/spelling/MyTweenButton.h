#pragma once
// A button with a press animation: held, its UI tween plays the intro (the press); let go,
// the exit. Its action fires at a chosen moment of that animation (at once, at the end of
// the intro or at the end of the exit), and after the exit another press is taken only
// nextPressDelay later. It fades in and out with SetVisible through its canvas group.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"

namespace engine {
class AudioClip;
class CanvasGroup;
class UITween;
}  // namespace engine

namespace grovekeep {

class MyTweenButton : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerClickHandler {
public:
    enum class PressEventKind { eventOnPointerClick = 0, eventOnPointerDown = 1 };
    enum class PressEventDelay {
        invokeImmediately = 0,
        invokeOnIntroTween = 1,
        invokeOnExitTween = 2
    };
    enum class AnimationState { none = 0, introPlayed = 1, exitPlayed = 2 };
    // Name of the delayed call that takes presses again.
    static constexpr const char* kClearPressed = "ClearPressed";

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { SetVisible(visible, false); }
    // Fades to visible or hidden over showHideTime (at once when asked or when that is
    // under 0.01 s); hidden means the object is inactive.
    void SetVisible(bool visible, bool immidiately);
    engine::Event<>& onClick() { return onClick_; }
    void EndOfIntroTween();
    void EndOfExitTween();
    // A test action: logs "PressTest()" in red.
    void PressTest();

    void Awake() override;
    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // --- tuning ---
    PressEventKind pressEventKind = PressEventKind::eventOnPointerClick;
    PressEventDelay pressEventDelay = PressEventDelay::invokeOnIntroTween;
    std::shared_ptr<engine::AudioClip> clickSound;
    float showHideTime = 0.2f;
    float nextPressDelay = 0.5f;
    bool startVisible = true;

    // --- state (read by tests) ---
    bool isTweeningNow = false;
    bool pressDelayed = false;
    bool pressed = false;
    AnimationState animationState = AnimationState::none;

private:
    void SetPointerDown(bool down);
    void Sync();
    void Press();
    void Fire();
    void ClearPressed();
    engine::Routine Fade(float from, float to, bool deactivateAtEnd);

    engine::Event<> onClick_;
    engine::Ref<engine::UITween> tween_;
    engine::Ref<engine::CanvasGroup> group_;
    bool _visible = true;
    bool _isPointerDown = false;
};

}  // namespace grovekeep
