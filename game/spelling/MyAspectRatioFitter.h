#pragma once
// Keeps its rectangle at an aspect ratio (like a layout controller) and, when enveloping
// its parent, shifts the picture so its point of interest moves towards the middle without
// uncovering an edge of the parent.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class RectTransform;
}

namespace grovekeep {

class MyAspectRatioFitter : public engine::Behaviour {
public:
    enum class AspectMode {
        None,
        WidthControlsHeight,
        HeightControlsWidth,
        FitInParent,
        EnvelopeParent
    };

    // Each setter re-lays the rectangle when the value changes and the component is active.
    AspectMode aspectMode() const { return m_AspectMode; }
    void SetAspectMode(AspectMode value);
    float aspectRatio() const { return m_AspectRatio; }
    void SetAspectRatio(float value);
    // Point of interest in units of the picture's half size from its centre (-1..1).
    engine::Vector2 ImageCenter() const { return m_ImageCenter; }
    void SetImageCenter(engine::Vector2 value);
    bool showCenterPointer() const { return m_showCenterPointer; }
    void SetShowCenterPointer(bool value);

    // Lays the rectangle out now.
    void UpdateRect();

    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;
    void Update() override;

    AspectMode m_AspectMode = AspectMode::EnvelopeParent;
    float m_AspectRatio = 1;
    engine::Vector2 m_ImageCenter{0, 0};
    engine::Ref<engine::RectTransform> centerPointerObj;  // developer marker; may be absent
    bool m_showCenterPointer = false;

private:
    void Relayout();

    bool laying_ = false;
    engine::Vector2 lastParentSize_{-1, -1};
};

}  // namespace grovekeep
