#pragma once
// For window tests that drive the menu with a real mouse: once the menu has settled it logs
// where each level button and the page arrows are, in window pixels from the top-left:
// "menu-debug: level=1 at=212,305".

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace grovekeep {

class MenuPositionLog : public engine::Behaviour {
public:
    void Start() override;

    float delay = 1.0f;  // seconds after the start (the title has dropped in)
    engine::Ref<engine::Camera> camera;

private:
    void Report();
};

}  // namespace grovekeep
