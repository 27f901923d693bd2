/*
 * Keeps the wanted visibility in _visible apart from what the object and its animator show.
 * SetVisible and a press write the wanted value, and Update closes a gap between the two, so the
 * hide after a press is carried out there.
 */
#include "game/study/MySnowButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace grovekeep {

void MySnowButton::Start() {
    if (buttonObj) animator = buttonObj->GetComponent<engine::Animator>();
    if (!buttonObj || !animator) {
        engine::Log::Error("buttonObj || animator == null");
        gameObject()->SetActive(false);
        return;
    }
    if (auto* button = buttonObj->GetComponent<engine::Button>()) {
        engine::Ref<MySnowButton> self(this);
        pressSub_ = button->onClick().Subscribe([self] {
            if (self) self->OnButtonClicked();
        });
    }
}

// Turns false as soon as the hide flag is set, even while the object is still active.
bool MySnowButton::Visible() const {
    return buttonObj && buttonObj->activeSelf() && animator && !animator->GetBool(kHideButton);
}

void MySnowButton::SetVisible(bool v) {
    if (v == Visible()) return;
    if (v) {
        // The object goes active before its flag is cleared; hiding leaves it active and only sets
        // the flag.
        if (buttonObj) buttonObj->SetActive(true);
        if (animator) animator->SetBool(kHideButton, false);
    } else if (buttonObj && buttonObj->activeSelf() && animator) {
        animator->SetBool(kHideButton, true);
    }
    _visible = v;
}

void MySnowButton::Update() {
    if (Visible() != _visible) SetVisible(_visible);
}

void MySnowButton::OnButtonClicked() {
    _visible = false;
    OnClick.Raise();
}

}  // namespace grovekeep
