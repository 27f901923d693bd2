/*
 * Stores a pose relative to the parent and derives world values on demand by walking up parent_.
 * Nothing is cached, so a change to a parent shows at once in the world pose of everything below
 * it, at the price of one walk per query. World setters convert their argument into the parent's
 * space and pass it to the local setters, which store it and call Changed(). Sibling order is
 * simply the order of the vector that holds the transform: the parent's children_, or a root list
 * kept by Lifecycle.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Vectors.h"

namespace engine {

Transform::~Transform() = default;

// Marks this transform only. Children are not visited, although their world pose moves too, so
// code watching hasChanged on a child must also watch its ancestors.
void Transform::Changed() {
    hasChanged = true;
    OnLocalChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform.GetChild: index {} out of range ({} children)", index, childCount());
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Hands out the real list, not a copy, so edits through the reference change the hierarchy's order
// directly.
std::vector<Transform*>& Transform::SiblingList() {
    if (parent_) return parent_->children_;
    return detail::Lifecycle::RootList(gameObject());
}

int Transform::GetSiblingIndex() const {
    // The cast is needed because SiblingList() is non-const; the list is only read here.
    auto& list = const_cast<Transform*>(this)->SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    // 0 also stands for "not in the list", so it does not prove that this is the first sibling.
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so the index means the final position. With [A,B,C,D], moving A to
    // 2 leaves [B,C,D] and then gives [B,C,A,D]. Negative values go to the front, too large ones
    // to the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    Changed();
}

void Transform::SetAsLastSibling() {
    // The size is one past the last valid index once this transform is taken out; the clamp in
    // SetSiblingIndex brings it back, e.g. 4 to 3.
    SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

// Takes one name per round: "a/b" looks for "a" among the children, then "b" among the children of
// that match. An empty path returns this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            // The first match in sibling order wins and there is no backtracking: with two
            // children "a" of which only the second has a "b", "a/b" finds nothing.
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        at = next;
    }
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == parent) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts a transform as its own child, so this also refuses parenting to itself. A
    // cycle would make every walk up parent_ endless.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Transform.SetParent: '{}' cannot become a child of its own descendant '{}'",
                   gameObject()->name(), parent->gameObject()->name());
        return;
    }
    // Read before Reparent: these walk the parent chain, which afterwards would give the pose
    // under the new parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    detail::Lifecycle::Reparent(this, parent);
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(worldPos);
            // World rotation is parent * local, so local is inverse(parent) * world.
            localRotation_ = glm::inverse(parent_->rotation()) * worldRot;
            Vector3 ps = parent_->lossyScale();
            // Per axis, world scale 3 under a parent scale of 2 becomes 1.5. An axis the parent
            // flattens to 0 has no solution and gets 0 instead of a division by zero.
            localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                           ps.z != 0 ? worldScale.z / ps.z : 0};
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // The local pose is final by now, so the hooks and the notification below see the finished
    // state.
    Changed();
    OnParentChanged();
    detail::Lifecycle::NotifyParentChanged(gameObject());
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Changed();
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetLocalRotation(Quaternion q) {
    // Normalized because the rotation is used as a pure rotation in products and matrices; a
    // non-unit quaternion would distort them.
    localRotation_ = glm::normalize(q);
    Changed();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::localEulerAngles() const {
    return Quat::ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(Quat::Euler(degrees));
}
Vector3 Transform::eulerAngles() const {
    return Quat::ToEuler(rotation());
}
void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Quat::Euler(degrees));
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Changed();
}

Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

// Builds translation * rotation * scale: a point is scaled first, then rotated, then moved.
// Unrotated, with scale 2 and position (5,0,0), the point (1,0,0) lands on (7,0,0).
Matrix4x4 Transform::localMatrix() const {
    Matrix4x4 m = glm::mat4_cast(localRotation_);
    // glm matrices are indexed by column, so each line scales one rotated axis.
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
    m[3] = Vector4(localPosition_, 1.0f);
    return m;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

// Walks the chain and inverts anew on every call; fetch it once when converting many points.
Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // w = 1 lets the translation apply; TransformVector uses 0 to leave it out but keeps the
    // scale. TransformDirection applies rotation only, so it keeps the length.
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}
Vector3 Transform::TransformDirection(Vector3 d) const {
    return rotation() * d;
}
Vector3 Transform::InverseTransformDirection(Vector3 d) const {
    return glm::inverse(rotation()) * d;
}
Vector3 Transform::TransformVector(Vector3 v) const {
    return Vector3(localToWorldMatrix() * Vector4(v, 0.0f));
}
Vector3 Transform::InverseTransformVector(Vector3 v) const {
    return Vector3(worldToLocalMatrix() * Vector4(v, 0.0f));
}

}  // namespace engine
