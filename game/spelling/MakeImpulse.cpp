#include "game/spelling/MakeImpulse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/content/MyUtils.h"

namespace grovekeep {

namespace {
engine::BoxCollider2D* FirstSolidBox(engine::GameObject* go) {
    for (auto* c : go->GetComponents<engine::BoxCollider2D>()) {
        if (!c->isTrigger()) return c;
    }
    return nullptr;
}
}  // namespace

void MakeImpulse::Start() {
    rigidBody = GetComponent<engine::Rigidbody2D>();
}

void MakeImpulse::Update() {
    if (explodeNow) {
        explodeNow = false;
        StartRoutine(DoImpulse(0));
    }
}

void MakeImpulse::Impulse(float initialDelay) {
    StartRoutine(DoImpulse(initialDelay));
}

engine::Routine MakeImpulse::DoImpulse(float initialDelay) {
    if (initialDelay > 0.01f) {
        co_await engine::Seconds(initialDelay);
    } else {
        co_await engine::NextFrame();
    }
    engine::Log::Info("DoImpulse: {}", gameObject()->name());
    engine::Ref<engine::BoxCollider2D> box = FirstSolidBox(gameObject());
    // A letter thrown again while an earlier burst still holds its collider small must not
    // take the small size for its own: the size is remembered only when no burst is on, and
    // only the latest burst gives it back.
    const int burst = ++lastBurst_;
    if (box) {
        if (!colliderShrunk_) {
            colliderSize_ = box->size();
            colliderShrunk_ = true;
        }
        box->SetSize({impulceColliderSize, impulceColliderSize});
    }
    if (!rigidBody) rigidBody = GetComponent<engine::Rigidbody2D>();
    if (rigidBody) {
        float k = MyUtils::GetParentCanvasScaleFactor(gameObject());
        rigidBody->SetVelocity({engine::Random::Range(rangeVelocityX.x, rangeVelocityX.y) * k,
                                engine::Random::Range(rangeVelocityY.x, rangeVelocityY.y) * k});
    }
    MyUtils::PlayClip(impulseSound, 0.5f, 1.0f, false);
    co_await engine::Seconds(restoreColliderDelay);
    if (burst != lastBurst_) co_return;
    if (box && colliderShrunk_) box->SetSize(colliderSize_);
    colliderShrunk_ = false;
}

}  // namespace grovekeep
