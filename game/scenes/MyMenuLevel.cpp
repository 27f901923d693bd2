/*
 * Turns stored progress for one level into what its button shows. Start draws the button once and
 * Update redraws it when LevelNumber has changed, so Refresh does all the work in a single pass.
 * Refresh works out locked, stars and playNext, and these drive the background, shine, lock,
 * animation and icon tint.
 */
#include "game/scenes/MyMenuLevel.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/content/WordCardInfoList.h"
#include "game/scenes/LoadLevel.h"

namespace grovekeep {

namespace {

void ShowSprite(engine::GameObject* go, std::shared_ptr<engine::Sprite> sprite) {
    if (go == nullptr) return;
    if (auto* image = go->GetComponent<engine::Image>()) {
        // Without a sprite the image is switched off instead of drawing an empty box. This test
        // has to come before the next line, which moves the sprite away.
        image->SetEnabled(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
}

}  // namespace

void MyMenuLevel::Start() {
    Refresh();
}

void MyMenuLevel::Update() {
    if (LevelNumber != savedLevelNumber) Refresh();
}

void MyMenuLevel::Refresh() {
    savedLevelNumber = LevelNumber;
    engine::Animator* animator =
        levelButton ? levelButton->GetComponent<engine::Animator>() : nullptr;
    if (animator != nullptr && !animators.empty()) {
        // Levels past the end share the last controller: with 3 controllers, level 7 takes index
        // 2.
        const int i = std::clamp(LevelNumber, 0, static_cast<int>(animators.size()) - 1);
        animator->SetController(animators[static_cast<size_t>(i)]);
    }
    if (levelButton) {
        if (auto* load = levelButton->GetComponent<LoadLevel>()) load->level = LevelNumber;
    }

    const std::string iconPath = "MenuIcons/" + WordCardInfoList::GetListName(LevelNumber);
    ShowSprite(buttonIcon.get(), engine::Resources::Exists<engine::Sprite>(iconPath)
                                     ? engine::Resources::Load<engine::Sprite>(iconPath)
                                     : nullptr);

    const bool locked = WordCardInfoList::IsListLocked(LevelNumber);
    // Clamping keeps an open level on backgrounds 0 to 3, as index 4 is reserved for the locked
    // look.
    const int stars = std::clamp(WordCardInfoList::GetStarCount(LevelNumber), 0, 3);
    const bool playNext = !locked && stars == 0;
    ShowSprite(buttonBackground.get(), backgrounds[locked ? 4 : static_cast<size_t>(stars)]);
    if (ShineAnimation) ShineAnimation->SetActive(playNext);
    if (animator != nullptr) animator->SetEnabled(playNext);
    if (buttonLockImage) buttonLockImage->SetActive(locked);
    // White leaves the picture's own colours alone, so only its opacity changes.
    if (auto* icon = buttonIcon ? buttonIcon->GetComponent<engine::Image>() : nullptr)
        icon->SetColor({1, 1, 1, locked ? lockedIconAlpha : 1.0f});
}

}  // namespace grovekeep
