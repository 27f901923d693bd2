#pragma once
// An entrance animation that starts `delay` seconds after its object is enabled: the UI
// tween's intro, optionally from zero scale, from a start position and with its graphic
// hidden until the animation begins.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class UITween;
}

namespace grovekeep {

class TweenOnEnableDelay : public engine::Behaviour {
public:
    void OnEnable() override;

    engine::Ref<engine::UITween> TweenStart;
    float delay = 0;
    bool hideObjOnEnable = false;
    bool showObjOnTween = false;
    bool zeroScaleOnEnable = false;
    bool setStartPositionOnEnable = false;
    engine::Vector2 startPozition{0, 0};

private:
    engine::Routine Run();
};

}  // namespace grovekeep
