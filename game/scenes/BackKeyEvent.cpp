/*
 * Keeps each enabled handler registered with the engine's back key and counts how many there are,
 * raising the handler's event on a press.
 */
#include "game/scenes/BackKeyEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"

namespace grovekeep {

namespace {

int& Level() {
    static int level = 0;
    return level;
}

const engine::ProcessStateEntry kReset{"BackKeyEvent.backKeyLevel", engine::ProcessLayer::Game,
                                       [] { Level() = 0; }};

}  // namespace

int BackKeyEvent::backKeyLevel() {
    return Level();
}

void BackKeyEvent::OnEnable() {
    myKeyLevel = ++Level();
    // The callback holds a Ref instead of `this`, so it can check that the component still exists.
    engine::Ref<BackKeyEvent> self(this);
    handle_ = engine::BackKey::Register([self] {
        if (!self) return;
        engine::Log::Info("BackKeyEvent: {} (level {})", self->gameObject()->name(),
                          self->myKeyLevel);
        self->backKeyEvent.Raise();
    });
}

void BackKeyEvent::OnDisable() {
    // The count drops only together with a held registration, so a repeated call does not lower it
    // twice.
    if (!handle_) return;
    handle_.Reset();
    --Level();
}

}  // namespace grovekeep
