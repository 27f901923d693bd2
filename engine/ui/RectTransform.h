#pragma once
// The transform of a UI object: a rectangle placed relative to its parent's rectangle by
// anchors (fractions of the parent's rectangle), a pivot (fraction of its own rectangle),
// anchoredPosition (pivot offset from the anchor reference point) and sizeDelta (size
// beyond the anchors' span), all in the parent's local units (canvas units).
//
//   anchor box    = parent.rect.min + parent.rect.size * [anchorMin, anchorMax]
//   size          = anchor box size + sizeDelta
//   localPosition = lerp(anchor box min, anchor box max, pivot) + anchoredPosition
//   rect()        = (-pivot * size, size), in its own local space
//
// A parent that is not a RectTransform counts as a zero rectangle at its origin. A size
// change calls OnRectTransformDimensionsChange on the object's behaviours and re-places
// the child rectangles.

#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    // Sets both anchors at once (one re-placement).
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    // Keeps the anchored position, so the rectangle moves around the new pivot.
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    // Lower-left corner relative to the lower-left anchor (canvas units).
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    // Upper-right corner relative to the upper-right anchor.
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in its own local space (before its scale and rotation).
    Rect rect() const;
    // Corners in local space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    // The same corners in world space (screen pixels).
    std::array<Vector3, 4> GetWorldCorners() const;
    // Sets the size along an axis, keeping the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge at `inset` from it with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Re-applies the layout against the parent's current rectangle (after a reparent or
    // when the parent's size was changed from outside the rect API).
    void Refresh();

    RectTransform* AsRectTransform() override { return this; }

protected:
    void OnLocalChanged() override;
    void OnParentChanged() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Recomputes the local position and notifies on a size change, then re-places children.
    void Apply();
    void NotifyDimensionsChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
    Rect lastRect_;  // rect() when children were last placed
    bool placed_ = false;
    bool applying_ = false;
};

}  // namespace engine
