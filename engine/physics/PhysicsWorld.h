#pragma once

#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/Physics2D.h"

namespace engine {

class BoxCollider2D;
class Effector2D;
class Rigidbody2D;

// One scene's Box2D world. Each step: bodies take transforms that code moved,
// effectors push, Box2D steps, transforms take the bodies' new places.
// Contacts are only recorded during the step; components read them after.
class PhysicsWorld {
public:
    // A contact that began or ended in the last step.
    struct ContactEvent {
        Ref<BoxCollider2D> a;
        Ref<BoxCollider2D> b;
        bool trigger = false;  // one of the two is a trigger
        bool began = true;     // false: ended
    };

    explicit PhysicsWorld(Vector2 gravityUnits);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Advances by dt seconds.
    void Step(float dt);
    // Gravity in world units per second squared.
    void SetGravity(Vector2 gravityUnits);
    // Contacts begun or ended in the last step.
    const std::vector<ContactEvent>& contactEvents() const { return events_; }
    // Steps taken so far.
    int stepCount() const { return steps_; }

    b2World& world() { return world_; }

    // Membership, kept by the components themselves (they leave in OnDestroy).
    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);
    void Add(BoxCollider2D* collider);
    void Remove(BoxCollider2D* collider);
    void Add(Effector2D* effector);
    void Remove(Effector2D* effector);

private:
    class Listener : public b2ContactListener {
    public:
        explicit Listener(PhysicsWorld& owner) : owner_(owner) {}
        void BeginContact(b2Contact* contact) override;
        void EndContact(b2Contact* contact) override;
        // One-way colliders let through what is not wholly above them.
        void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    private:
        void Record(b2Contact* contact, bool began);
        PhysicsWorld& owner_;
    };

    b2World world_;
    Listener listener_;
    std::vector<ContactEvent> events_;
    // Components register and unregister themselves, so raw pointers stay valid.
    std::vector<Rigidbody2D*> bodies_;
    std::vector<BoxCollider2D*> colliders_;
    std::vector<Effector2D*> effectors_;
    int steps_ = 0;
};

// Box2D metres from world units and back.
inline b2Vec2 ToMeters(Vector2 v) {
    return b2Vec2(v.x / Physics2D::kUnitsPerMeter, v.y / Physics2D::kUnitsPerMeter);
}
inline Vector2 ToUnits(b2Vec2 v) {
    return Vector2(v.x, v.y) * Physics2D::kUnitsPerMeter;
}
// A rotation's angle about the screen normal, radians (what a 2D body can turn by).
inline float AngleAboutZ(const Quaternion& q) {
    return std::atan2(2.f * (q.w * q.z + q.x * q.y), 1.f - 2.f * (q.y * q.y + q.z * q.z));
}

}  // namespace engine
