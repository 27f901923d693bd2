#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class BoxCollider2D;
class PhysicsWorld;
class Rigidbody2D;

// Base of effectors: something that acts, once per physics step before Box2D
// steps, on the bodies whose colliders touch one of this object's colliders
// marked usedByEffector (usually triggers).
class Effector2D : public Behaviour {
public:
    ~Effector2D() override;

    // Called by the world each step while enabled; dt in seconds.
    void ApplyEffect(float dt);

protected:
    void Awake() override;
    void OnDestroy() override;
    // Acts on one touching body (each body at most once per step).
    virtual void Affect(Rigidbody2D& body, float dt) = 0;

private:
    void Leave();
    std::shared_ptr<PhysicsWorld> world_;
};

}  // namespace engine
