#pragma once
// Releases the resources nothing references any more when its object is created.

#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"

namespace grovekeep {

class UnloadUnusedAssets : public engine::Behaviour {
public:
    void Awake() override { engine::Resources::UnloadUnusedAssets(); }
};

}  // namespace grovekeep
