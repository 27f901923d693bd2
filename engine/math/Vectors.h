#pragma once
// Free helpers on vectors with the familiar names (Vec2::Distance, Vec3::Lerp, ...).
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Types.h"

namespace engine {

namespace detail {
// The logic shared by Vec2 and Vec3.
template <class V>
V Normalized(V v) {
    float m = glm::length(v);
    return m > 1e-5f ? v / m : V(0.0f);
}
template <class V>
V MoveTowards(V current, V target, float maxDelta) {
    V d = target - current;
    float m = glm::length(d);
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
}
}  // namespace detail

namespace Vec2 {
inline float Distance(Vector2 a, Vector2 b) {
    return glm::length(b - a);
}
inline float Magnitude(Vector2 v) {
    return glm::length(v);
}
inline float SqrMagnitude(Vector2 v) {
    return glm::dot(v, v);
}
inline float Dot(Vector2 a, Vector2 b) {
    return glm::dot(a, b);
}
// Unit vector of v, or zero for a (near) zero vector.
inline Vector2 Normalized(Vector2 v) {
    return detail::Normalized(v);
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
inline Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    return detail::MoveTowards(current, target, maxDelta);
}
inline Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    float m = glm::length(v);
    return m > maxLength && m > 0.0f ? v / m * maxLength : v;
}
// Unsigned angle between a and b in degrees.
inline float Angle(Vector2 a, Vector2 b) {
    float d = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
    if (d < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
inline Vector2 Scale(Vector2 a, Vector2 b) {
    return a * b;
}
inline const Vector2 zero{0, 0}, one{1, 1}, up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
}  // namespace Vec2

namespace Vec3 {
inline float Distance(Vector3 a, Vector3 b) {
    return glm::length(b - a);
}
inline float Magnitude(Vector3 v) {
    return glm::length(v);
}
inline float SqrMagnitude(Vector3 v) {
    return glm::dot(v, v);
}
inline float Dot(Vector3 a, Vector3 b) {
    return glm::dot(a, b);
}
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}
inline Vector3 Normalized(Vector3 v) {
    return detail::Normalized(v);
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
inline Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    return detail::MoveTowards(current, target, maxDelta);
}
inline Vector3 Scale(Vector3 a, Vector3 b) {
    return a * b;
}
inline const Vector3 zero{0, 0, 0}, one{1, 1, 1}, up{0, 1, 0}, down{0, -1, 0}, left{-1, 0, 0},
    right{1, 0, 0}, forward{0, 0, 1}, back{0, 0, -1};
}  // namespace Vec3

namespace Quat {
inline const Quaternion identity{1, 0, 0, 0};
// Rotation by euler angles in degrees, applied z, then x, then y (the familiar order).
inline Quaternion Euler(Vector3 degrees) {
    Vector3 r = degrees * Mathf::Deg2Rad;
    Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return qy * qx * qz;
}
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
// Euler angles in degrees in [0, 360) that Euler() turns back into q.
Vector3 ToEuler(const Quaternion& q);
inline Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(degrees * Mathf::Deg2Rad, Vec3::Normalized(axis));
}
}  // namespace Quat

}  // namespace engine
