/*
 * Sizes the rectangle from its own width or height, or from its parent, to hold the aspect ratio.
 * Setters and engine callbacks go through Relayout, which skips an inactive component, while
 * OnEnable and the parent check in Update call UpdateRect directly. In the envelope mode the
 * overflow is then used to shift the picture towards its point of interest.
 */
#include "game/spelling/MyAspectRatioFitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace grovekeep {

void MyAspectRatioFitter::SetAspectMode(AspectMode value) {
    if (m_AspectMode == value) return;
    m_AspectMode = value;
    Relayout();
}

void MyAspectRatioFitter::SetAspectRatio(float value) {
    if (m_AspectRatio == value) return;
    m_AspectRatio = value;
    Relayout();
}

void MyAspectRatioFitter::SetImageCenter(engine::Vector2 value) {
    if (m_ImageCenter == value) return;
    m_ImageCenter = value;
    Relayout();
}

void MyAspectRatioFitter::SetShowCenterPointer(bool value) {
    if (m_showCenterPointer == value) return;
    m_showCenterPointer = value;
    Relayout();
}

void MyAspectRatioFitter::Relayout() {
    if (isActiveAndEnabled()) UpdateRect();
}

void MyAspectRatioFitter::OnEnable() {
    m_showCenterPointer = false;
    UpdateRect();
}

void MyAspectRatioFitter::OnRectTransformDimensionsChange() {
    Relayout();
}
void MyAspectRatioFitter::OnTransformParentChanged() {
    Relayout();
}

void MyAspectRatioFitter::Update() {
    // A parent resized by its own anchors does not tell its children; follow it here.
    auto* rt = rectTransform();
    auto* parent = rt && rt->parent() ? rt->parent()->rectTransform() : nullptr;
    if (!parent) return;
    engine::Vector2 size = parent->rect().size();
    if (size != lastParentSize_) UpdateRect();
}

void MyAspectRatioFitter::UpdateRect() {
    // Setting our own size calls back into OnRectTransformDimensionsChange.
    if (laying_) return;
    auto* rt = rectTransform();
    if (!rt) return;
    laying_ = true;
    auto* parent = rt->parent() ? rt->parent()->rectTransform() : nullptr;
    // A zero or negative ratio is treated as square, which also keeps the divisions below valid.
    const float ratio = m_AspectRatio > 0 ? m_AspectRatio : 1.0f;
    switch (m_AspectMode) {
        case AspectMode::None:
            break;
        case AspectMode::WidthControlsHeight: {
            engine::Rect r = rt->rect();
            engine::Vector2 sd = rt->sizeDelta();
            // The size delta is corrected by the difference, so it works with any anchors: ratio
            // 2, width 200 and height 150 change it by -50.
            rt->SetSizeDelta({sd.x, sd.y + (r.width / ratio - r.height)});
            break;
        }
        case AspectMode::HeightControlsWidth: {
            engine::Rect r = rt->rect();
            engine::Vector2 sd = rt->sizeDelta();
            rt->SetSizeDelta({sd.x + (r.height * ratio - r.width), sd.y});
            break;
        }
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            if (!parent) break;
            // With anchors stretched over the parent, the size delta is exactly the difference
            // from the parent's size.
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 1});
            engine::Vector2 ps = parent->rect().size();
            lastParentSize_ = ps;
            const float w = ps.x;
            const float h = ps.y;
            const bool envelope = m_AspectMode == AspectMode::EnvelopeParent;
            // For a 400x300 parent and ratio 2, fitting sets the height (delta -100, giving
            // 400x200) and enveloping sets the width (delta 200, giving 600x300).
            const bool setHeight = envelope ? (h * ratio < w) : (h * ratio >= w);
            if (setHeight) {
                rt->SetSizeDelta({0, w / ratio - h});
            } else {
                rt->SetSizeDelta({h * ratio - w, 0});
            }
            if (envelope) {
                engine::Rect r = rt->rect();
                engine::Vector2 sd = rt->sizeDelta();
                // The shift is capped at half the overflow, or an edge would be uncovered. With a
                // centred pivot, 600 wide over 400 and centre x 0.5 ask for 150 but get 100,
                // applied to the left.
                float sx = std::min(std::abs(m_ImageCenter.x * r.xMin()), sd.x * 0.5f);
                float sy = std::min(std::abs(m_ImageCenter.y * r.yMin()), sd.y * 0.5f);
                rt->SetAnchoredPosition(
                    {m_ImageCenter.x >= 0 ? -sx : sx, m_ImageCenter.y >= 0 ? -sy : sy});
            }
            break;
        }
    }
    if (centerPointerObj) {
        centerPointerObj->gameObject()->SetActive(m_showCenterPointer);
        engine::Rect r = rt->rect();
        centerPointerObj->SetAnchoredPosition(
            {m_ImageCenter.x * r.width * 0.5f, m_ImageCenter.y * r.height * 0.5f});
    }
    // Cleared last, so callbacks raised by the size changes above are ignored until the layout is
    // complete.
    laying_ = false;
}

}  // namespace grovekeep
