/*
 * Turns an angle and a magnitude into a force on the body, then scales down its linear and angular
 * velocity by one step's drag.
 */
#include "engine/physics/AreaEffector2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void AreaEffector2D::Affect(Rigidbody2D& body, float dt) {
    float angle = forceAngle;
    if (!useGlobalAngle) angle += transform()->eulerAngles().z;
    const float rad = angle * Mathf::Deg2Rad;
    body.AddForce(Vector2(std::cos(rad), std::sin(rad)) * forceMagnitude);
    // Drag as a velocity change that can never reverse the motion.
    if (drag > 0) body.SetVelocity(body.velocity() * std::max(0.f, 1.f - drag * dt));
    // With angularDrag 5 and dt 0.02 the spin keeps 0.9 of its value; the factor bottoms out at 0.
    if (angularDrag > 0)
        body.SetAngularVelocity(body.angularVelocity() * std::max(0.f, 1.f - angularDrag * dt));
}

}  // namespace engine
