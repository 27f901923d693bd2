#pragma once

#include <box2d/b2_math.h>

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"
#include "engine/physics/ForceMode2D.h"

class b2Body;

namespace engine {

class BoxCollider2D;
class PhysicsWorld;

// A Box2D body for its object. Box colliders on the same object become its
// fixtures. Units are world units (pixels), seconds and degrees; the body
// follows its transform when code moves it, and moves the transform after
// each physics step. Settings may be made before or after the body exists.
class Rigidbody2D : public Behaviour {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    // Linear velocity, world units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Angular velocity, degrees per second (counter-clockwise positive).
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    // Mass in kilograms (1 unless set); inertia follows the colliders' shape.
    float mass() const { return mass_; }
    void SetMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Linear damping, per second.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    // Angular damping, per second (0.05 unless set).
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // A body that is not simulated takes no part in the world.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    // Force in world units (kg·unit/s²) at the centre of mass, or an impulse.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Torque in kg·unit²/s², or an angular impulse in kg·unit²/s.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // World position of the body (units) and its rotation (degrees).
    Vector2 position() const;
    float rotation() const;
    bool IsAwake() const;

    // For colliders and the world.
    b2Body* body() const { return body_; }
    PhysicsWorld* world() const { return world_.get(); }
    void BeforeStep();
    void AfterStep();
    // Recomputes mass and inertia after the fixtures changed.
    void UpdateMass();
    // A collider on this object puts its fixture on the body / takes it off.
    void Attach(BoxCollider2D* collider);
    void Detach(BoxCollider2D* collider);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CreateBody();
    void DestroyBody(bool rebuildColliders);
    void RecordTransform();
    bool ShouldSimulate() const;

    std::shared_ptr<PhysicsWorld> world_;
    b2Body* body_ = nullptr;
    // Colliders whose fixtures sit on the body; they detach themselves.
    std::vector<BoxCollider2D*> attached_;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    float mass_ = 1;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool simulated_ = true;
    Vector2 pendingVelocity_{0, 0};
    float pendingAngularVelocity_ = 0;
    // Transform as the body last left it: a difference means code moved it.
    Vector3 syncedPosition_{0, 0, 0};
    Quaternion syncedRotation_{1, 0, 0, 0};
    // The body before the step (metres, radians): frozen axes go back to it,
    // and only a change from it is written to the transform.
    b2Vec2 stepStart_{0, 0};
    float stepStartAngle_ = 0;
    bool warnedNotFinite_ = false;
};

}  // namespace engine
