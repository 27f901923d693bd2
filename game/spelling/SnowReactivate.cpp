/*
 * Chains two timers: SnowPressed sets the first on this object, and HideSelf, when that fires,
 * sets the second on another object before turning this one off.
 */
#include "game/spelling/SnowReactivate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace grovekeep {

namespace {

// Brings objects back after a delay from an object that stays active.
class ReactivationTimer : public engine::Behaviour {};

// A parentless object uses a root host found by name, so later ones share it instead of each
// creating another.
ReactivationTimer* TimerFor(engine::GameObject* go) {
    engine::Transform* parent = go->transform()->parent();
    engine::GameObject* host = parent != nullptr ? parent->gameObject() : nullptr;
    if (host == nullptr) {
        host = engine::GameObject::Find("SnowReactivateTimer");
        if (host == nullptr) host = engine::GameObject::Create("SnowReactivateTimer");
    }
    auto* timer = host->GetComponent<ReactivationTimer>();
    return timer != nullptr ? timer : host->AddComponent<ReactivationTimer>();
}

}  // namespace

void SnowReactivate::SnowPressed() {
    if (image) image->gameObject()->SetActive(false);
    engine::Ref<SnowReactivate> self(this);
    Invoke("HideSelf", kImageHiddenSeconds, [self] {
        if (self) self->HideSelf();
    });
}

void SnowReactivate::HideSelf() {
    // Turned on again before the whole object goes off, so the image shows when the object
    // returns, by default six seconds after the press.
    if (image) image->gameObject()->SetActive(true);
    engine::Ref<engine::GameObject> go(gameObject());
    TimerFor(gameObject())->Invoke("Reactivate", reActivationDelay, [go] {
        if (go) go->SetActive(true);
    });
    gameObject()->SetActive(false);
}

}  // namespace grovekeep
