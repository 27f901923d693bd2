#pragma once

#include "engine/physics/Effector2D.h"

namespace engine {

// Pushes every body inside its area with a constant force, and slows it with
// extra drag: wind, a conveyor of air, a gentle pull towards a place.
class AreaEffector2D : public Effector2D {
public:
    // Direction of the force, degrees counter-clockwise from +x.
    float forceAngle = 0;
    // Force in world units (kg·unit/s²).
    float forceMagnitude = 0;
    // True: the angle is in world space; false: relative to this object's rotation.
    bool useGlobalAngle = true;
    // Extra linear drag (per second) on bodies inside.
    float drag = 0;
    // Extra angular drag (per second) on bodies inside.
    float angularDrag = 0;

protected:
    void Affect(Rigidbody2D& body, float dt) override;
};

}  // namespace engine
