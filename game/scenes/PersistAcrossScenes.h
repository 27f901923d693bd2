#pragma once
// Keeps its object alive across scene loads, once: a second one (from a scene loaded
// again) destroys its own object, so the object exists once.

#include "engine/core/Behaviour.h"

namespace grovekeep {

class PersistAcrossScenes : public engine::Behaviour {
public:
    void Start() override;
    // The kept object's component, if any.
    static PersistAcrossScenes* instance();
};

}  // namespace grovekeep
