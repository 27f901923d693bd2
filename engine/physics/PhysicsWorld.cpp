/*
 * Runs one Box2D world and the components registered with it. Step lets bodies and colliders
 * prepare, applies effectors, advances Box2D, then lets bodies write back the result. During that
 * advance the listener turns contacts into events and switches off those a one-way collider lets
 * through.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

PhysicsWorld::PhysicsWorld(Vector2 gravityUnits)
    : world_(ToMeters(gravityUnits)), listener_(*this) {
    world_.SetContactListener(&listener_);
}

PhysicsWorld::~PhysicsWorld() {
    // Members are destroyed in reverse order, so listener_ goes before world_, which must not be
    // left pointing at it.
    world_.SetContactListener(nullptr);
}

void PhysicsWorld::SetGravity(Vector2 gravityUnits) {
    world_.SetGravity(ToMeters(gravityUnits));
}

void PhysicsWorld::Add(Rigidbody2D* body) {
    bodies_.push_back(body);
}
void PhysicsWorld::Remove(Rigidbody2D* body) {
    Erase(bodies_, body);
}
void PhysicsWorld::Add(BoxCollider2D* collider) {
    colliders_.push_back(collider);
}
void PhysicsWorld::Remove(BoxCollider2D* collider) {
    Erase(colliders_, collider);
}
void PhysicsWorld::Add(Effector2D* effector) {
    effectors_.push_back(effector);
}
void PhysicsWorld::Remove(Effector2D* effector) {
    Erase(effectors_, effector);
}

void PhysicsWorld::Step(float dt) {
    // Cleared before the BeforeStep calls, because disabling a body there already ends its
    // contacts and reports them.
    events_.clear();
    // Copies: a component may leave the world while we walk (destroyed by a callback).
    const auto bodies = bodies_;
    const auto colliders = colliders_;
    for (Rigidbody2D* body : bodies) body->BeforeStep();
    for (BoxCollider2D* collider : colliders) collider->BeforeStep();
    // Box2D clears applied forces after its step, so effectors have to push before it, and anew
    // each time.
    for (Effector2D* effector : std::vector<Effector2D*>(effectors_)) {
        if (effector->isActiveAndEnabled()) effector->ApplyEffect(dt);
    }
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    ++steps_;
    for (Rigidbody2D* body : std::vector<Rigidbody2D*>(bodies_)) body->AfterStep();
}

void PhysicsWorld::Listener::BeginContact(b2Contact* contact) {
    Record(contact, true);
}
void PhysicsWorld::Listener::EndContact(b2Contact* contact) {
    Record(contact, false);
}

namespace {

// The fixture's bounds where its body is now, without the skin Box2D keeps around a polygon
// (the broad phase's bounds are fattened too).
b2AABB TightBounds(b2Fixture& fixture) {
    b2AABB box;
    const b2Shape* shape = fixture.GetShape();
    shape->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    // ComputeAABB widens a polygon's box by its radius on every side; taking that off again gives
    // the true edges.
    const b2Vec2 skin(shape->m_radius, shape->m_radius);
    box.lowerBound += skin;
    box.upperBound -= skin;
    return box;
}

// A body lying on a surface sinks into it by up to Box2D's slop; a little more is allowed.
constexpr float kOneWayMargin = 3 * b2_linearSlop;

// With Box2D's default slop of 0.005 m the margin is 0.015 m: for a top at 1 m, a body whose
// lowest point is at 0.98 m passes and one at 0.99 m is held. Bounds are axis-aligned, so a tilted
// surface counts from its highest corner.
bool PassesThrough(b2Fixture& surface, b2Fixture& other) {
    return TightBounds(other).lowerBound.y < TightBounds(surface).upperBound.y - kOneWayMargin;
}

}  // namespace

// Box2D enables a touching contact again before each PreSolve, so the choice holds for one step
// and is made anew; begin and end events are still recorded.
void PhysicsWorld::Listener::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    const auto* a = reinterpret_cast<const BoxCollider2D*>(fa->GetUserData().pointer);
    const auto* b = reinterpret_cast<const BoxCollider2D*>(fb->GetUserData().pointer);
    if ((a && a->isOneWay() && PassesThrough(*fa, *fb)) ||
        (b && b->isOneWay() && PassesThrough(*fb, *fa)))
        contact->SetEnabled(false);
}

void PhysicsWorld::Listener::Record(b2Contact* contact, bool began) {
    auto* a = reinterpret_cast<BoxCollider2D*>(contact->GetFixtureA()->GetUserData().pointer);
    auto* b = reinterpret_cast<BoxCollider2D*>(contact->GetFixtureB()->GetUserData().pointer);
    // Fixtures without a collider in their user data produce no event.
    if (!a || !b) return;
    owner_.events_.push_back(ContactEvent{
        Ref<BoxCollider2D>(a), Ref<BoxCollider2D>(b),
        contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(), began});
}

}  // namespace engine
