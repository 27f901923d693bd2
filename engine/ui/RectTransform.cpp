/*
 * Keeps the anchor-based description of a rectangle and the transform's local position in step.
 * Setters store their values and call Apply, which moves the transform, reports a size change and
 * goes on to the child rectangles. In the other direction, a local position set from outside comes
 * in through OnLocalChanged and is turned back into an anchored position. The applying_ flag keeps
 * the two directions from feeding each other.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

RectTransform::RectTransform() = default;

void RectTransform::SetAnchorMin(Vector2 value) {
    anchorMin_ = value;
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    anchorMax_ = value;
    Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 value) {
    pivot_ = value;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition_ = value;
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta_ = value;
    Apply();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - sizeDelta_ * pivot_;
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, raising the
// offset by 10 takes 10 off the size and moves the pivot by 5, so offsetMax stays the same.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (Vector2(1, 1) - pivot_);
    Apply();
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + sizeDelta_ * (Vector2(1, 1) - pivot_);
}

// The mirror case: growth is added to the size, and the pivot moves by its own fraction of it, so
// offsetMin stays put.
void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Apply();
}

Rect RectTransform::ParentRect() const {
    if (auto* parentRect = dynamic_cast<const RectTransform*>(parent())) return parentRect->rect();
    return {};
}

Vector2 RectTransform::AnchorReference(const Rect& p) const {
    Vector2 boxMin = p.min() + p.size() * anchorMin_;
    Vector2 boxMax = p.min() + p.size() * anchorMax_;
    return boxMin + (boxMax - boxMin) * pivot_;
}

// Computed afresh through the chain of parent rectangles at each call, so it is current even
// before Apply has run.
Rect RectTransform::rect() const {
    Rect p = ParentRect();
    Vector2 size = p.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMax(), 0), Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    Matrix4x4 m = localToWorldMatrix();
    for (auto& c : corners) c = Vector3(m * Vector4(c, 1));
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    Rect p = ParentRect();
    float span = p.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    // In a parent 400 wide with anchors 0 and 1, a size of 300 is stored as 300 - 400 = -100.
    sizeDelta_[i] = size - span;
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int i = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
    bool end = edge == Edge::Right || edge == Edge::Top;
    float a = end ? 1.f : 0.f;
    anchorMin_[i] = a;
    anchorMax_[i] = a;
    sizeDelta_[i] = size;
    // The pivot lies inwards from the edge, so it is negative at the right and top: inset 10, size
    // 100 and pivot 0.5 give -10 - 50 = -60.
    anchoredPosition_[i] = end ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
    Apply();
}

void RectTransform::Refresh() {
    Apply();
}

void RectTransform::OnLocalChanged() {
    Transform::OnLocalChanged();
    // Apply's own move comes back here; its anchored position is already right and must not be
    // derived again.
    if (applying_) return;
    // Someone moved the local position directly: keep it and derive the anchored position.
    Vector3 local = localPosition();
    anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference(ParentRect());
}

void RectTransform::OnParentChanged() {
    Transform::OnParentChanged();
    // The local position was kept or recomputed by the reparent; the anchored position now
    // refers to the new parent's rectangle.
    OnLocalChanged();
    // The position already agrees, but with stretched anchors the size depends on the new parent,
    // and Apply passes that on.
    Apply();
}

void RectTransform::Apply() {
    Vector2 position = AnchorReference(ParentRect()) + anchoredPosition_;
    Vector3 local = localPosition();
    if (local.x != position.x || local.y != position.y) {
        applying_ = true;
        SetLocalPosition(Vector3(position, local.z));
        applying_ = false;
    }
    Rect now = rect();
    // Ends the walk down the tree: children are placed relative to this rectangle, so a mere move
    // does not concern them.
    if (now == lastRect_ && placed_) return;
    // The first placement is not reported as a resize, nor is a pivot change, which shifts the
    // rectangle but keeps its size.
    bool resized = placed_ && now.size() != lastRect_.size();
    // Stored before the callbacks run, so one that calls a setter here compares against the new
    // rectangle and does not report this resize again.
    placed_ = true;
    lastRect_ = now;
    if (resized) NotifyDimensionsChanged();
    // The children's anchor boxes follow this rectangle's corners (size and pivot).
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->Apply();
}

void RectTransform::NotifyDimensionsChanged() {
    GameObject* go = gameObject();
    if (!go) return;
    for (Behaviour* behaviour : go->GetComponents<Behaviour>())
        if (behaviour->isActiveAndEnabled()) behaviour->OnRectTransformDimensionsChange();
}

}  // namespace engine
