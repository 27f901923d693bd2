/*
 * Turns the rectangle's z angle into a signed tilt each frame and pushes the body the opposite
 * way, harder the further it leans.
 */
#include "game/spelling/MakeVertical.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"

namespace grovekeep {

float MakeVertical::TiltOf(float zDegrees) {
    // Wraps to the shorter way round: 350° becomes -10° and gives about -0.06, while 190° becomes
    // -170°.
    float a = std::fmod(zDegrees, 360.0f);
    if (a < 0) a += 360.0f;
    if (a > 180.0f) a -= 360.0f;
    return a / 180.0f;
}

void MakeVertical::Start() {
    rt = rectTransform();
    rb = GetComponent<engine::Rigidbody2D>();
    if (!rt) engine::Log::Error("MakeVertical.rt == null");
}

void MakeVertical::Update() {
    if (!rt || !rb) return;
    float k = TiltOf(rt->localEulerAngles().z);
    if (std::abs(k) > deadAngleK)
        rb->AddTorque(-rotationMaxForce * k, engine::ForceMode2D::Impulse);
}

}  // namespace grovekeep
