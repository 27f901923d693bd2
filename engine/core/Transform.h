#pragma once
// Transform: position, rotation and scale of a GameObject, and its place in the hierarchy.
// Always the first component of its object. World units are screen pixels, y up.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

class RectTransform;
class Scene;

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Transform* parent() const { return parent_; }
    // Re-parents (nullptr: a root of its scene). worldPositionStays keeps the world pose.
    // A parent in another scene moves the object (and its children) to that scene. Making an
    // object its own descendant is refused with an error log.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Child by name, or by path "a/b/c" below this transform; nullptr when missing.
    Transform* Find(std::string_view path) const;
    // True when this is parent or below it (a transform is a child of itself).
    bool IsChildOf(const Transform* parent) const;
    Transform* root();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    // Euler angles in degrees (z, then x, then y).
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    // World scale, ignoring rotation skew.
    Vector3 lossyScale() const;

    Matrix4x4 localMatrix() const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const;
    Vector3 InverseTransformDirection(Vector3 d) const;
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;
    void Translate(Vector3 delta) { SetLocalPosition(localPosition_ + delta); }

    // Set on every change of this transform; cleared by whoever reads it.
    bool hasChanged = true;

    // The children, in sibling order.
    const std::vector<Transform*>& children() const { return children_; }

    // This transform as a UI rectangle, nullptr for a plain one. RectTransform (ui/) answers
    // for itself, so core reaches UI rects without knowing that module.
    virtual RectTransform* AsRectTransform() { return nullptr; }

protected:
    // Called after the local pose or the parent changed (RectTransform marks layout dirty).
    virtual void OnLocalChanged() {}
    // Called when this transform's parent changed, before the behaviours hear of it.
    virtual void OnParentChanged() {}

private:
    friend class detail::Lifecycle;
    friend class Scene;
    friend class GameObject;
    void Changed();
    std::vector<Transform*>& SiblingList();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1.0f};
};

}  // namespace engine
