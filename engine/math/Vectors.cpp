/*
 * Recovers euler angles in degrees from a quaternion by reading its rotation matrix, undoing the y
 * * x * z product that Euler() builds.
 */
#include "engine/math/Vectors.h"

namespace engine::Quat {

namespace {
float Wrap360(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0.0f) w += 360.0f;
    // Rounding can lift -1e-6 + 360 to 360 itself, so values this close to a full turn become 0.
    if (w >= 360.0f - 1e-4f) w = 0.0f;
    return w;
}
}  // namespace

Vector3 ToEuler(const Quaternion& q) {
    // R = Ry * Rx * Rz; m[col][row] in glm.
    glm::mat3 m = glm::mat3_cast(q);
    auto at = [&](int row, int col) { return m[col][row]; };
    float sx = -at(1, 2);
    float x, y, z;
    // Near x = ±90 degrees, y and z turn about the same axis, so z is fixed at 0 and y takes the
    // whole turn.
    if (std::fabs(sx) > 0.99999f) {
        x = std::asin(Mathf::Clamp(sx, -1.0f, 1.0f));
        z = 0.0f;
        y = std::atan2(-at(2, 0), at(0, 0));
    } else {
        x = std::asin(sx);
        z = std::atan2(at(1, 0), at(1, 1));
        y = std::atan2(at(0, 2), at(2, 2));
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

}  // namespace engine::Quat
