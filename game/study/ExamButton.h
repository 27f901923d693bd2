#pragma once
// The exam invitation's button on the last page of a level: it fades in when shown, pulses
// while waiting, and on a tap fades out, hides and only then raises OnClick.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
}

namespace grovekeep {

class ExamButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // --- tuning ---
    float pulseScale = 1.05f;     // scale at the pulse's peak
    float pulseSeconds = 0.3f;    // one way of the pulse
    float fadeInSeconds = 0.8f;   // alpha 0 to 1 when shown
    float fadeOutSeconds = 0.3f;  // alpha to 0 after a tap

    // --- wiring ---
    engine::Ref<engine::Graphic> image;  // taken from the object when not set

    engine::Event<> OnClick;  // after the tap's fade-out, once per tap

private:
    engine::Graphic* Image();

    engine::Tween pulse_;
    bool leaving_ = false;  // a tap's fade-out is under way
};

}  // namespace grovekeep
