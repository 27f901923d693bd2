#pragma once
// A button's action that opens a level or goes to another scene: a locked level opens the
// locked-level popup instead; otherwise the level (when not negative) becomes the current
// level and the scene changes behind the colour fade. A press while a scene change is under
// way does nothing, so the current level is never changed under a running fade.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/scenes/AppScenes.h"

namespace engine {
class Canvas;
}

namespace grovekeep {

class MyPopup;

class LoadLevel : public engine::Behaviour {
public:
    // Without a configured canvas: the canvas of the first object tagged "Main Canvas"
    // (the error "Main Canvas tag not found!" when there is none).
    void Start() override;
    // Bound to the button's press.
    void PerformTransition();

    AppScenes scene = AppScenes::Scene_Play;
    int level = 0;  // negative: keep the current level (buttons that only change scene)
    engine::Template popupLevelLocked;
    engine::Ref<engine::Canvas> canvas;

private:
    MyPopup* OpenPopup();
};

}  // namespace grovekeep
