#pragma once
// The level menu's two pages of level buttons. The previous and next buttons slide the
// group of buttons between the pages (its animator's states "Animation1": to the second
// page, "Animation4": back to the first); a horizontal swipe over the pages does the same
// unless a popup is open. The page shown last is kept for the life of the process: after
// a level of the second page, the menu comes back on the first page and slides on to the
// second after restoreLevelDelay.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace grovekeep {

class MyLevelScene : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    static constexpr int numLevelIndexes = 2;
    // Name of the delayed call that restores the second page.
    static constexpr const char* kShowNextLevels = "ShowNextLevels";

    // Page last shown, kept across scene loads.
    static int savedLevelIndex();
    static void SetSavedLevelIndex(int index);

    void Awake() override;
    void Start() override;

    void ShowPreviousLevels();
    void ShowNextLevels();
    void EnablePrevLevelButton();
    void DisablePrevLevelButton();
    void EnableNextLevelButton();
    void DisableNextLevelButton();

    // Page shown now: 0 or 1.
    int currentLevelIndex() const { return m_currentLevelIndex; }

    // A swipe over the pages (ignored while a popup is open).
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // --- tuning ---
    float restoreLevelDelay = 1;
    float swipeDistance = 120;  // screen pixels a swipe must travel sideways to turn the page

    // --- wiring ---
    engine::Ref<engine::GameObject> prevLevelButton;
    engine::Ref<engine::GameObject> nextLevelButton;
    engine::Ref<engine::GameObject> levelGroup;

private:
    static void SetMenuButton(engine::GameObject* button, bool enabled);

    engine::Ref<engine::Animator> animator_;
    int m_currentLevelIndex = 0;
    bool swiping_ = false;
};

}  // namespace grovekeep
