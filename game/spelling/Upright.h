#pragma once
// The upright orientation of a letter tile: Euler angles (0°, 1°, 0°), no tilt in the
// screen plane.

#include "engine/math/Types.h"

namespace grovekeep {

inline engine::Quaternion UprightRotation() {
    return engine::Quaternion(glm::radians(engine::Vector3(0.0f, 1.0f, 0.0f)));
}

}  // namespace grovekeep
