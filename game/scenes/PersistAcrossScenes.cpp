/*
 * The first instance to start registers itself in a process-wide reference, and later ones find it
 * and give way.
 */
#include "game/scenes/PersistAcrossScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace grovekeep {

namespace {

engine::Ref<PersistAcrossScenes>& Kept() {
    static engine::Ref<PersistAcrossScenes> kept = engine::Ref<PersistAcrossScenes>{};
    return kept;
}

const engine::ProcessStateEntry kReset{"PersistAcrossScenes", engine::ProcessLayer::Game,
                                       [] { Kept() = {}; }};

}  // namespace

PersistAcrossScenes* PersistAcrossScenes::instance() {
    return Kept().get();
}

void PersistAcrossScenes::Start() {
    // The reference turns empty if the kept object is destroyed, so the next instance to start can
    // take its place.
    if (Kept() && Kept().get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Kept() = engine::Ref<PersistAcrossScenes>(this);
    engine::DontDestroyOnLoad(gameObject());
}

}  // namespace grovekeep
