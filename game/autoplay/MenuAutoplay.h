#pragma once
// The automated child on the level menu: after a moment it taps the level to play next (the
// first open level without a star, else the first level) with real pointer events, turning
// to the second page first when that level lies there. It starts `levels` levels in a run
// (counted over every visit of the menu in the process) and then stays on the menu.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace grovekeep {

class MyLevelScene;

class MenuAutoplay : public engine::Behaviour {
public:
    // The level the child picks from the stored progress.
    static int LevelToPlay(int levelCount);
    // The screen point (pixels, y up) at the centre of a rectangle seen by `camera`.
    static engine::Vector2 CentreOnScreen(const engine::Camera* camera,
                                          const engine::RectTransform& rect);

    // Levels the children of this process have started from the menu.
    static int levelsStarted();

    void Start() override;

    float startDelay = 1.2f;       // seconds before the first tap (the menu has settled)
    float pageDelay = 1.0f;        // seconds for the page slide
    float popupCloseDelay = 1.0f;  // seconds for a popup to close before the next look
    int levels = 1;                // levels to start in this process, then stay
    engine::Ref<engine::Camera> camera;
    engine::Ref<MyLevelScene> menu;

private:
    engine::Routine Run();
};

}  // namespace grovekeep
