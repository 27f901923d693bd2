#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kUnitsSquared = Physics2D::kUnitsPerMeter * Physics2D::kUnitsPerMeter;

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

// OnDestroy normally took the body already; a destructor must not touch the
// other components of its object, so it only frees.
Rigidbody2D::~Rigidbody2D() {
    DestroyBody(false);
}

void Rigidbody2D::Awake() {
    world_ = Physics2D::WorldFor(gameObject()->scene());
    CreateBody();
    world_->Add(this);
    // Colliders added before the body move onto it.
    for (BoxCollider2D* collider : GetComponents<BoxCollider2D>()) collider->Rebuild();
}

void Rigidbody2D::OnDestroy() {
    DestroyBody(true);
}

void Rigidbody2D::CreateBody() {
    b2BodyDef def;
    def.type = ToBox2D(type_);
    const Vector3 pos = transform()->position();
    def.position = ToMeters(Vector2(pos.x, pos.y));
    def.angle = AngleAboutZ(transform()->rotation());
    def.linearVelocity = ToMeters(pendingVelocity_);
    def.angularVelocity = pendingAngularVelocity_ * Mathf::Deg2Rad;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation);
    def.enabled = ShouldSimulate();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->world().CreateBody(&def);
    UpdateMass();
    RecordTransform();
}

void Rigidbody2D::DestroyBody(bool rebuildColliders) {
    if (!body_) return;
    // Colliders let go of their fixtures first; they fall back to a static
    // body of their own unless they are going too.
    const auto attached = attached_;
    for (BoxCollider2D* collider : attached) collider->ReleaseFixture();
    pendingVelocity_ = velocity();
    pendingAngularVelocity_ = angularVelocity();
    world_->world().DestroyBody(body_);
    body_ = nullptr;
    world_->Remove(this);
    if (!rebuildColliders) return;
    for (BoxCollider2D* collider : attached) collider->Rebuild();
}

void Rigidbody2D::Attach(BoxCollider2D* collider) {
    if (std::find(attached_.begin(), attached_.end(), collider) == attached_.end())
        attached_.push_back(collider);
    UpdateMass();
}

void Rigidbody2D::Detach(BoxCollider2D* collider) {
    attached_.erase(std::remove(attached_.begin(), attached_.end(), collider), attached_.end());
    UpdateMass();
}

bool Rigidbody2D::ShouldSimulate() const {
    return simulated_ && isActiveAndEnabled() && !IsDestroying();
}

void Rigidbody2D::RecordTransform() {
    syncedPosition_ = transform()->position();
    syncedRotation_ = transform()->rotation();
}

void Rigidbody2D::UpdateMass() {
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    if (md.mass > 0) {
        md.I *= mass_ / md.mass;  // same shape, the mass we were asked for
    } else {
        md.I = 0;
        md.center.SetZero();
    }
    md.mass = mass_;
    body_->SetMassData(&md);
}

void Rigidbody2D::BeforeStep() {
    if (!body_) return;
    const bool simulate = ShouldSimulate();
    if (body_->IsEnabled() != simulate) body_->SetEnabled(simulate);
    if (!simulate) return;
    // Code moved the transform since the last step: the body jumps there.
    const Vector3 pos = transform()->position();
    const Quaternion rot = transform()->rotation();
    const bool finite = std::isfinite(pos.x) && std::isfinite(pos.y);
    if (!finite) {
        // A broken transform must not poison the world: the body stays where it
        // was, and its next move writes a sound position back.
        if (!warnedNotFinite_)
            Log::Warning("Rigidbody2D {}: transform is not finite", gameObject()->name());
        warnedNotFinite_ = true;
    } else if (pos != syncedPosition_ || rot != syncedRotation_) {
        body_->SetTransform(ToMeters(Vector2(pos.x, pos.y)), AngleAboutZ(rot));
        body_->SetAwake(true);
        RecordTransform();
    }
    if (finite) warnedNotFinite_ = false;
    stepStart_ = body_->GetPosition();
    stepStartAngle_ = body_->GetAngle();
    b2Vec2 v = body_->GetLinearVelocity();
    const bool freezeX = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (freezeX) v.x = 0;
    if (freezeY) v.y = 0;
    if (freezeX || freezeY) body_->SetLinearVelocity(v);
    // Box2D's fixed rotation only ignores torques; a spin set before must not turn it.
    if (HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation)) body_->SetAngularVelocity(0);
}

void Rigidbody2D::AfterStep() {
    if (!body_ || !body_->IsEnabled() || type_ == RigidbodyType2D::Static) return;
    const bool freezeX = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (freezeX || freezeY) {
        // The solver may have pushed a frozen axis (gravity, contacts): put it back.
        b2Vec2 p = body_->GetPosition();
        b2Vec2 v = body_->GetLinearVelocity();
        if (freezeX) {
            p.x = stepStart_.x;
            v.x = 0;
        }
        if (freezeY) {
            p.y = stepStart_.y;
            v.y = 0;
        }
        body_->SetTransform(p, body_->GetAngle());
        body_->SetLinearVelocity(v);
    }
    // Only what the step changed is written back: a body at rest leaves its
    // transform exactly as code put it (no unit round trip), and a tilt the
    // body cannot see (about x or y) survives while it does not turn.
    if (body_->GetPosition() != stepStart_) {
        const Vector2 p = ToUnits(body_->GetPosition());
        transform()->SetPosition(Vector3(p.x, p.y, transform()->position().z));
    }
    if (body_->GetAngle() != stepStartAngle_) {
        transform()->SetRotation(glm::angleAxis(body_->GetAngle(), Vector3(0, 0, 1)));
    }
    RecordTransform();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (!body_) return;
    body_->SetType(ToBox2D(type));
    UpdateMass();
}

Vector2 Rigidbody2D::velocity() const {
    return body_ ? ToUnits(body_->GetLinearVelocity()) : pendingVelocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    pendingVelocity_ = velocity;
    if (body_) {
        body_->SetLinearVelocity(ToMeters(velocity));
        body_->SetAwake(true);
    }
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation)) degreesPerSecond = 0;
    pendingAngularVelocity_ = degreesPerSecond;
    if (body_) {
        body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    if (!body_) return;
    body_->SetFixedRotation(HasFlag(constraints, RigidbodyConstraints2D::FreezeRotation));
    UpdateMass();  // SetFixedRotation recomputed it from density
    body_->SetAwake(true);
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = std::max(mass, 1e-4f);
    UpdateMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = std::max(drag, 0.f);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.f);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetEnabled(ShouldSimulate());
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(ToMeters(force), true);
    } else {
        body_->ApplyForceToCenter(ToMeters(force), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    // Torque has two lengths in it (force × arm, or inertia): unit² to m².
    const float t = torque / kUnitsSquared;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyAngularImpulse(t, true);
    } else {
        body_->ApplyTorque(t, true);
    }
}

Vector2 Rigidbody2D::position() const {
    if (body_) return ToUnits(body_->GetPosition());
    const Vector3 p = transform()->position();
    return Vector2(p.x, p.y);
}

float Rigidbody2D::rotation() const {
    return (body_ ? body_->GetAngle() : AngleAboutZ(transform()->rotation())) * Mathf::Rad2Deg;
}

bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}

}  // namespace engine
