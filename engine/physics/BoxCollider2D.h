#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// A box fixture, sized in the object's local units (scaled by its lossy scale).
// It sits on the Rigidbody2D of its object, or on a static body of its own
// that follows the transform. Every change (size, offset, trigger, enabled)
// rebuilds the fixture at once.
class BoxCollider2D : public Behaviour {
public:
    ~BoxCollider2D() override;

    // Box size in local units; (100, 100) unless set.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    // Box centre relative to the object's pivot, local units.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    // A trigger reports overlaps but never pushes.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // An effector on this object acts through colliders that have this set.
    bool usedByEffector() const { return usedByEffector_; }
    void SetUsedByEffector(bool used);
    // A one-way surface: a body lands on its top only when the body's lowest point is
    // above that top; rising from below or crossing at the sides it passes through.
    bool isOneWay() const { return oneWay_; }
    void SetOneWay(bool oneWay) { oneWay_ = oneWay; }
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The body this collider is part of, or nullptr (static or none).
    Rigidbody2D* attachedRigidbody() const { return hostRigidbody_; }
    // Whether the two colliders touch now (overlap, for triggers).
    bool IsTouching(const BoxCollider2D& other) const;
    // Whether any fixture of a different object touches this one now.
    bool IsTouchingAny() const;

    // For the body and the world.
    b2Fixture* fixture() const { return fixture_; }
    void Rebuild();
    void ReleaseFixture();
    void BeforeStep();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Leave();
    Vector3 ScaleNow() const;

    std::shared_ptr<PhysicsWorld> world_;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static body when no Rigidbody2D is attached
    Rigidbody2D* hostRigidbody_ = nullptr;
    Vector2 size_{100, 100};
    Vector2 offset_{0, 0};
    bool isTrigger_ = false;
    bool usedByEffector_ = false;
    bool oneWay_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    Vector3 builtScale_{1, 1, 1};
    Vector3 ownBodyPosition_{0, 0, 0};
    Quaternion ownBodyRotation_{1, 0, 0, 0};
};

}  // namespace engine
