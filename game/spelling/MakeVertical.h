#pragma once
// Rights a tilted letter: every frame a torque impulse against the tilt, unless the tilt
// is within deadAngleK of upright.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Rigidbody2D;
}  // namespace engine

namespace grovekeep {

class MakeVertical : public engine::Behaviour {
public:
    // Tilt around the screen normal as a fraction of 180°, in -1..1 (0 upright).
    static float TiltOf(float zDegrees);

    void Start() override;
    void Update() override;

    float rotationMaxForce = 150;  // torque impulse at upside down
    float deadAngleK = 0.1f;       // tilts below this fraction of 180° are left alone
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Rigidbody2D> rb;
};

}  // namespace grovekeep
