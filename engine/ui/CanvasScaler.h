#pragma once
// Sets its canvas's scale factor from the screen size: a constant factor, or the ratio of
// the screen to a reference resolution (matched by width, height or in between on a log
// scale), so layouts look the same on every screen.

#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;                  // ConstantPixelSize
    Vector2 referenceResolution{800, 600};  // ScaleWithScreenSize, canvas units
    float matchWidthOrHeight = 0;           // 0 width, 1 height

    // The factor for a screen of width x height pixels.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;
    // Writes the factor into the canvas on the same object.
    void Apply();
    void OnEnable() override;
};

}  // namespace engine
