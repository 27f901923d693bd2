#pragma once
// The next or previous page button: shows and hides itself through its animator's
// "HideButton" flag, keeps to the visibility it was last given (re-applied after the
// object was re-activated or an animation interrupted), and hides itself when pressed.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace grovekeep {

class MySnowButton : public engine::Behaviour {
public:
    static constexpr const char* kHideButton = "HideButton";

    // buttonObj is active and not hiding.
    bool Visible() const;
    void SetVisible(bool v);
    // Bound to the button's press: hides at once, then raises OnClick.
    void OnButtonClicked();

    void Start() override;
    void Update() override;

    // --- wiring ---
    engine::Ref<engine::GameObject> buttonObj;  // carries the animator

    engine::Event<> OnClick;

    // --- state ---
    bool _visible = true;
    engine::Ref<engine::Animator> animator;

private:
    engine::Subscription pressSub_;  // the Button on buttonObj, when it has one
};

}  // namespace grovekeep
