#pragma once
// Sizes its rectangle to its canvas whenever the screen resolution changed.

#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

namespace grovekeep {

class AdjustRectSizeFromCanvas : public engine::Behaviour {
public:
    void Update() override;

private:
    engine::Vector2 savedResolution_{0, 0};
};

}  // namespace grovekeep
