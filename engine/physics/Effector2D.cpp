/*
 * Registers with the scene's physics world and, when applied, walks the contacts of this object's
 * marked colliders to collect the bodies they touch. Affect() is called only after the walk is
 * complete, so a subclass cannot disturb the contact lists being read.
 */
#include "engine/physics/Effector2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Effector2D::~Effector2D() {
    Leave();
}

void Effector2D::Awake() {
    world_ = Physics2D::WorldFor(gameObject()->scene());
    world_->Add(this);
}

void Effector2D::OnDestroy() {
    Leave();
}

void Effector2D::Leave() {
    if (world_) world_->Remove(this);
    // Makes the destructor's call after OnDestroy() do nothing.
    world_.reset();
}

void Effector2D::ApplyEffect(float dt) {
    std::vector<Rigidbody2D*> touched;
    for (BoxCollider2D* collider : GetComponents<BoxCollider2D>()) {
        b2Fixture* mine = collider->fixture();
        if (!collider->usedByEffector() || !mine) continue;
        for (b2ContactEdge* edge = mine->GetBody()->GetContactList(); edge; edge = edge->next) {
            b2Contact* c = edge->contact;
            if (!c->IsTouching()) continue;
            b2Fixture* other = nullptr;
            if (c->GetFixtureA() == mine) other = c->GetFixtureB();
            if (c->GetFixtureB() == mine) other = c->GetFixtureA();
            if (!other) continue;
            auto* otherCollider = reinterpret_cast<BoxCollider2D*>(other->GetUserData().pointer);
            // Colliders on a static body of their own have no Rigidbody2D, so there is nothing to
            // push.
            Rigidbody2D* rb = otherCollider ? otherCollider->attachedRigidbody() : nullptr;
            if (!rb || rb->gameObject() == gameObject()) continue;
            // A body with two boxes in the area shows up in two contacts; keeping it once stops
            // the force from doubling.
            if (std::find(touched.begin(), touched.end(), rb) == touched.end())
                touched.push_back(rb);
        }
    }
    for (Rigidbody2D* rb : touched) Affect(*rb, dt);
}

}  // namespace engine
