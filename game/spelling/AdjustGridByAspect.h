#pragma once
// Widens the horizontal spacing of its grid with the screen's aspect: gridSpaceDelta.x at
// aspectDelta.x (4:3) or narrower, gridSpaceDelta.y at aspectDelta.y (1.6) or wider, linear
// in between (15 + 35 * (1.5 - 1.3333) / 0.2667 = 36.9 at 1.5). The vertical spacing stays.

#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

namespace grovekeep {

class AdjustGridByAspect : public engine::Behaviour {
public:
    // The horizontal spacing for screen aspect `a`.
    float SpacingFor(float a) const;
    void Update() override;

    engine::Vector2 aspectDelta{1.3333334f, 1.6f};
    engine::Vector2 gridSpaceDelta{15, 50};

private:
    float appliedAspect_ = -1;
};

}  // namespace grovekeep
