#pragma once
// The level menu, the game's first scene: the title, sixteen level buttons on two pages that
// slide (arrows or a swipe), the cat that meows, and the settings and About buttons behind
// the parental gate. Escape or the mouse's back button closes the newest popup; on the menu
// itself two quick presses quit, with the "PressAgainToExit" toast after a single one.

#include <string>

namespace engine {
class Scene;
}

namespace grovekeep {

struct MenuSceneOptions {
    bool autoplay = false;   // an automated child taps the level to play next
    int autoplayLevels = 1;  // levels it may start from the menu in this run
    std::string popup;  // "gate", "locked", "welcome" or a dialog: opened a moment after the start
    bool debugPositions = false;  // log where the level buttons are, in window pixels
};

// Builds the menu into `scene`.
void BuildMenuScene(engine::Scene& scene, const MenuSceneOptions& options);

}  // namespace grovekeep
