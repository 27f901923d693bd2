#pragma once
// Places its rectangle one way on a landscape screen and another on a portrait one (narrower
// than `narrowestLandscape`): each placement is the anchors (min and max alike) and the
// anchored position. The page buttons use it to leave the picture's middle on a tall screen
// for the band above the letters. Applied when it starts and at once on every screen resize.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"

namespace grovekeep {

class PortraitAnchors : public engine::Behaviour {
public:
    struct Placement {
        engine::Vector2 anchor;    // of the parent's rectangle, 0..1
        engine::Vector2 position;  // anchored position, canvas units
    };
    Placement landscape;
    Placement portrait;
    float narrowestLandscape = 1;  // width / height

    void Start() override;
    void OnDestroy() override { resized_.Unsubscribe(); }
    void Apply();

private:
    engine::Subscription resized_;
};

}  // namespace grovekeep
