/*
 * Recomputes the spacing when the screen's aspect has moved by at least 0.00001, interpolating
 * between two configured aspects.
 */
#include "game/spelling/AdjustGridByAspect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/GridLayoutGroup.h"

namespace grovekeep {

float AdjustGridByAspect::SpacingFor(float a) const {
    const float span = aspectDelta.y - aspectDelta.x;
    // With equal or reversed limits u is 0, which avoids a division by zero and a clamp with its
    // bounds swapped.
    const float u =
        span > 0 ? std::clamp((std::clamp(a, aspectDelta.x, aspectDelta.y) - aspectDelta.x) / span,
                              0.0f, 1.0f)
                 : 0.0f;
    return gridSpaceDelta.x + (gridSpaceDelta.y - gridSpaceDelta.x) * u;
}

void AdjustGridByAspect::Update() {
    if (engine::Screen::height() <= 0) return;
    const float a = static_cast<float>(engine::Screen::width()) / engine::Screen::height();
    if (std::abs(a - appliedAspect_) < 1e-5f) return;
    auto* grid = GetComponent<engine::GridLayoutGroup>();
    if (grid == nullptr) return;
    // Remembered only once a grid is found, so without one the search is repeated next frame.
    appliedAspect_ = a;
    grid->SetSpacing({SpacingFor(a), grid->spacing().y});
}

}  // namespace grovekeep
