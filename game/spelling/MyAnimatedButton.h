#pragma once
// The dock's spell button: an animated button that presses on pointer down (or on click),
// fires its action pressEventDelay seconds later with a click sound, and can hide itself
// through its animation ("Pressed" flag, "Hide" trigger).

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine

namespace grovekeep {

class MyAnimatedButton : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerClickHandler {
public:
    // Name of the delayed call that raises onClick.
    static constexpr const char* kInvokeOnClickAction = "InvokeOnClickAction";

    // The click action.
    engine::Event<>& onClick() { return onClick_; }
    // Plays the hide animation (trigger "Hide").
    void HideButton();
    // Raises onClick.
    void InvokeOnClickAction();

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    bool interactable = true;
    bool pressOnPointerDown = true;  // press on pointer down instead of on click
    float pressEventDelay = 0.1f;    // seconds between the press and the action
    std::shared_ptr<engine::AudioClip> clickSound;
    engine::Ref<engine::Animator> animator;

private:
    void Press();

    engine::Event<> onClick_;
};

}  // namespace grovekeep
