#pragma once
// Keeps a screen narrower than minAspect (4:3) from cutting the layout's sides off: on such
// a screen its canvas scaler matches the width of a minAspect-wide reference (so the canvas
// is as wide as at 4:3 and taller), on wider screens the height of the reference as
// authored. Applied when it starts and at once on every screen resize.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"

namespace grovekeep {

class PortraitCanvasMatch : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override { resized_.Unsubscribe(); }
    // Sets the scaler for the screen now.
    void Apply();

    float minAspect = 4.0f / 3.0f;
    engine::Vector2 referenceResolution{1920, 1080};

private:
    engine::Subscription resized_;
};

}  // namespace grovekeep
