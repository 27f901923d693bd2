/*
 * Keeps one Box2D fixture in line with the component's settings and transform. Rebuild() is the
 * central path: it drops the old fixture, picks the Rigidbody2D's body or a static body of its own
 * as host, and creates a new fixture there. Enabling and changes of size, offset, trigger or scale
 * go through it, while friction and bounciness are written to the live fixture. Awake() must have
 * set world_ before a fixture can be built.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// A box thinner than this (metres) would make Box2D assert.
constexpr float kMinHalfExtent = 0.0005f;

// The contact list belongs to the whole body, so a contact counts only if mine is one of its two
// fixtures. A null other accepts any partner.
bool Touching(const b2Fixture* mine, const b2Fixture* other) {
    for (const b2ContactEdge* edge = mine->GetBody()->GetContactList(); edge; edge = edge->next) {
        const b2Contact* c = edge->contact;
        // Box2D keeps a contact as soon as the bounding boxes overlap, so its existence alone does
        // not mean the shapes touch.
        if (!c->IsTouching()) continue;
        const b2Fixture* a = c->GetFixtureA();
        const b2Fixture* b = c->GetFixtureB();
        if ((a == mine && (!other || b == other)) || (b == mine && (!other || a == other)))
            return true;
    }
    return false;
}

}  // namespace

BoxCollider2D::~BoxCollider2D() {
    Leave();
}

void BoxCollider2D::Awake() {
    world_ = Physics2D::WorldFor(gameObject()->scene());
    world_->Add(this);
}

void BoxCollider2D::OnEnable() {
    Rebuild();
}
void BoxCollider2D::OnDisable() {
    ReleaseFixture();
}
void BoxCollider2D::OnDestroy() {
    Leave();
}

// Runs from OnDestroy() and again from the destructor. The second run finds the pointers already
// null, and removing an absent collider changes nothing.
void BoxCollider2D::Leave() {
    ReleaseFixture();
    if (world_) world_->Remove(this);
}

Vector3 BoxCollider2D::ScaleNow() const {
    return transform()->lossyScale();
}

void BoxCollider2D::ReleaseFixture() {
    if (fixture_) {
        b2Body* host = fixture_->GetBody();
        fixture_->GetUserData().pointer = 0;  // no contact event for a dying fixture
        host->DestroyFixture(fixture_);
        fixture_ = nullptr;
    }
    // The fixture is already gone here, so the inertia and centre of mass that Detach() recomputes
    // no longer include this box.
    if (hostRigidbody_) {
        Rigidbody2D* rb = hostRigidbody_;
        hostRigidbody_ = nullptr;
        rb->Detach(this);
    }
    if (ownBody_) {
        world_->world().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
}

void BoxCollider2D::Rebuild() {
    ReleaseFixture();
    // The release above comes first, so a collider that is disabled or being destroyed ends up
    // with no fixture at all.
    if (!world_ || !isActiveAndEnabled() || IsDestroying() || gameObject()->IsDestroying()) return;

    b2Body* host = nullptr;
    Rigidbody2D* rb = GetComponent<Rigidbody2D>();
    // A Rigidbody2D without a body yet counts as absent; its Awake() calls Rebuild() again once
    // the body exists.
    if (rb && rb->body()) {
        host = rb->body();
        hostRigidbody_ = rb;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        ownBodyPosition_ = transform()->position();
        ownBodyRotation_ = transform()->rotation();
        def.position = ToMeters(Vector2(ownBodyPosition_.x, ownBodyPosition_.y));
        def.angle = AngleAboutZ(ownBodyRotation_);
        ownBody_ = world_->world().CreateBody(&def);
        host = ownBody_;
    }

    builtScale_ = ScaleNow();
    const float sx = std::abs(builtScale_.x);
    const float sy = std::abs(builtScale_.y);
    b2PolygonShape shape;
    // Extents use the absolute scale, the offset keeps its sign. With size 100, offset 10 and
    // scale -2, the half extent is 1 m and the centre lies at -0.2 m, so a mirrored object mirrors
    // its box's place.
    const float hx =
        std::max(std::abs(size_.x) * sx * 0.5f / Physics2D::kUnitsPerMeter, kMinHalfExtent);
    const float hy =
        std::max(std::abs(size_.y) * sy * 0.5f / Physics2D::kUnitsPerMeter, kMinHalfExtent);
    shape.SetAsBox(hx, hy, ToMeters(Vector2(offset_.x * builtScale_.x, offset_.y * builtScale_.y)),
                   0);

    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1;  // the body scales mass to its own setting
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = host->CreateFixture(&def);
    // Must follow CreateFixture(): Attach() recomputes the body's mass data from its fixtures and
    // has to find this one.
    if (hostRigidbody_) hostRigidbody_->Attach(this);
}

// Only a scale change needs a new shape. A collider on its own static body also copies a moved
// transform here; on a Rigidbody2D, that component moves the body.
void BoxCollider2D::BeforeStep() {
    if (!fixture_) return;
    if (ScaleNow() != builtScale_) {
        Rebuild();
        return;
    }
    if (ownBody_) {
        const Vector3 pos = transform()->position();
        const Quaternion rot = transform()->rotation();
        if (pos != ownBodyPosition_ || rot != ownBodyRotation_) {
            ownBodyPosition_ = pos;
            ownBodyRotation_ = rot;
            ownBody_->SetTransform(ToMeters(Vector2(pos.x, pos.y)), AngleAboutZ(rot));
        }
    }
}

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    Rebuild();
}

void BoxCollider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    Rebuild();
}

void BoxCollider2D::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    Rebuild();
}

// No rebuild is needed, as effectors read this flag afresh each time they apply.
void BoxCollider2D::SetUsedByEffector(bool used) {
    usedByEffector_ = used;
}

void BoxCollider2D::SetFriction(float friction) {
    friction_ = friction;
    // Contacts that already exist keep the friction mixed when they were created; new ones use
    // this value.
    if (fixture_) fixture_->SetFriction(friction);
}

void BoxCollider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    if (fixture_) fixture_->SetRestitution(bounciness);
}

bool BoxCollider2D::IsTouching(const BoxCollider2D& other) const {
    return fixture_ && other.fixture_ && Touching(fixture_, other.fixture_);
}

bool BoxCollider2D::IsTouchingAny() const {
    return fixture_ && Touching(fixture_, nullptr);
}

}  // namespace engine
