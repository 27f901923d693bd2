#pragma once
// One level button of the menu: the level's picture from "MenuIcons/<list name>", the star
// background (backgrounds[0..3] for 0..3 stars, backgrounds[4] when locked), the lock
// symbol of a locked level, and the shine and the button's own animation on the level to
// play next (open, no star yet). Refreshed when it starts and whenever LevelNumber changes.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AnimatorController;
class GameObject;
class Sprite;
}  // namespace engine

namespace grovekeep {

class MyMenuLevel : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    // Shows the level's picture, stars, lock and shine from the stored progress.
    void Refresh();

    // --- tuning ---
    int LevelNumber = 0;                                                 // 0-based
    std::vector<std::shared_ptr<engine::AnimatorController>> animators;  // per level, clamped
    std::array<std::shared_ptr<engine::Sprite>, 5> backgrounds;
    float lockedIconAlpha = 1;  // the level picture of a locked level is shown this faint

    // --- wiring ---
    engine::Ref<engine::GameObject> levelButton;  // carries the Animator and the LoadLevel
    engine::Ref<engine::GameObject> ShineAnimation;
    engine::Ref<engine::GameObject> buttonBackground;
    engine::Ref<engine::GameObject> buttonIcon;
    engine::Ref<engine::GameObject> buttonLockImage;

    // --- state ---
    int savedLevelNumber = -1;  // LevelNumber at the last refresh
};

}  // namespace grovekeep
