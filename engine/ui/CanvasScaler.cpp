/*
 * Computes the canvas scale factor; Apply only triggers Canvas::UpdateRootRect, which calls back
 * into ComputeScaleFactor.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Sizes of zero or less have no usable logarithm or ratio, so they give a neutral factor.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 ||
        screenHeight <= 0)
        return 1;
    // Interpolating logarithms keeps a 2x wider and 2x narrower screen symmetric.
    float logWidth = std::log2(screenWidth / referenceResolution.x);
    float logHeight = std::log2(screenHeight / referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // A 1600x600 screen against 800x600 has logarithms 1 and 0; a match of 0.5 gives 2^0.5, about
    // 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * m);
}

void CanvasScaler::Apply() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->UpdateRootRect();
}

void CanvasScaler::OnEnable() {
    Apply();
}

}  // namespace engine
