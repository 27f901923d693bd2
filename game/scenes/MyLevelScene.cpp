/*
 * Moves the level menu between its pages by button or horizontal swipe, playing an animation and
 * switching the two arrow buttons each time. ShowNextLevels and ShowPreviousLevels do all of this,
 * and swipes and the delayed restore go through them too. The page index is also saved
 * process-wide, so when the menu scene is built again it can return to the later page.
 */
#include "game/scenes/MyLevelScene.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Image.h"
#include "game/scenes/MyPopup.h"
#include "game/spelling/MyAnimatedButton.h"
#include "game/spelling/MyTweenButton.h"

namespace grovekeep {

namespace {

int& SavedIndex() {
    static int index = 0;
    return index;
}

const engine::ProcessStateEntry kReset{"MyLevelScene.savedLevelIndex", engine::ProcessLayer::Game,
                                       [] { SavedIndex() = 0; }};

}  // namespace

int MyLevelScene::savedLevelIndex() {
    return SavedIndex();
}

void MyLevelScene::SetSavedLevelIndex(int index) {
    SavedIndex() = index;
}

void MyLevelScene::Awake() {
    if (levelGroup)
        animator_ = engine::Ref<engine::Animator>(levelGroup->GetComponent<engine::Animator>());
    // A saved index above 0 means the player left from a later page. The menu returns there after
    // restoreLevelDelay by the same call as a forward swipe, so animation, buttons and index stay
    // in step.
    if (SavedIndex() > 0) {
        engine::Ref<MyLevelScene> self(this);
        Invoke(kShowNextLevels, restoreLevelDelay, [self] {
            if (self) self->ShowNextLevels();
        });
    }
}

void MyLevelScene::Start() {
    // The first page shows until the second is restored or asked for.
    if (m_currentLevelIndex == 0) {
        DisablePrevLevelButton();
        EnableNextLevelButton();
    }
}

void MyLevelScene::ShowNextLevels() {
    // The index stops at the last page: with numLevelIndexes = 2 it goes from 0 to 1 and stays
    // there.
    if (m_currentLevelIndex < numLevelIndexes - 1) ++m_currentLevelIndex;
    // An animation state that is already active is not started again, so a repeated call does not
    // replay it.
    if (animator_ && !animator_->IsInState("Animation1")) animator_->Play("Animation1");
    EnablePrevLevelButton();
    DisableNextLevelButton();
    // Saved on each change, since this component does not outlive its scene but the static value
    // does.
    SavedIndex() = m_currentLevelIndex;
}

void MyLevelScene::ShowPreviousLevels() {
    if (m_currentLevelIndex > 0) --m_currentLevelIndex;
    if (animator_ && !animator_->IsInState("Animation4")) animator_->Play("Animation4");
    DisablePrevLevelButton();
    EnableNextLevelButton();
    SavedIndex() = m_currentLevelIndex;
}

// A disabled button stays in place but is made transparent and stops responding. Each of the three
// parts is optional, so either kind of button can be passed, and null is ignored.
void MyLevelScene::SetMenuButton(engine::GameObject* button, bool enabled) {
    if (button == nullptr) return;
    if (auto* image = button->GetComponentInChildren<engine::Image>(true)) {
        engine::Color c = image->color();
        c.a = enabled ? 1.0f : 0.0f;
        image->SetColor(c);
    }
    if (auto* animated = button->GetComponentInChildren<MyAnimatedButton>(true))
        animated->interactable = enabled;
    if (auto* tweened = button->GetComponentInChildren<MyTweenButton>(true))
        tweened->SetEnabled(enabled);
}

void MyLevelScene::EnablePrevLevelButton() {
    SetMenuButton(prevLevelButton.get(), true);
}
void MyLevelScene::DisablePrevLevelButton() {
    SetMenuButton(prevLevelButton.get(), false);
}
void MyLevelScene::EnableNextLevelButton() {
    SetMenuButton(nextLevelButton.get(), true);
}
void MyLevelScene::DisableNextLevelButton() {
    SetMenuButton(nextLevelButton.get(), false);
}

void MyLevelScene::OnBeginDrag(engine::PointerEventData&) {
    // A drag that begins while a popup is open is not a swipe, even if the popup closes before the
    // drag ends.
    swiping_ = MyPopup::OpenCount() == 0;
}

void MyLevelScene::OnDrag(engine::PointerEventData&) {}

void MyLevelScene::OnEndDrag(engine::PointerEventData& eventData) {
    const bool swiping = swiping_;
    // Cleared before any return below, so the flag does not carry over to a later drag.
    swiping_ = false;
    if (!swiping || MyPopup::OpenCount() > 0) return;
    const engine::Vector2 moved = eventData.position - eventData.pressPosition;
    // The move must be long enough and at least as wide as it is high. If swipeDistance were 100,
    // (-200, 50) would count, while (-200, 300) and (-80, 0) would not.
    if (std::abs(moved.x) < swipeDistance || std::abs(moved.x) < std::abs(moved.y)) return;
    engine::Log::Info("MyLevelScene: swipe {:.0f} px", moved.x);
    // A swipe to the left has a negative x and brings the next page.
    if (moved.x < 0)
        ShowNextLevels();
    else
        ShowPreviousLevels();
}

}  // namespace grovekeep
