#pragma once
// Measures its object's world velocity at every physics step, optionally as the mean of
// the last `smoothing` samples. Read by the drag handlers to throw a released letter.

#include <deque>

#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

namespace grovekeep {

class MeasureUISpeed : public engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;

    engine::Vector3 velocity{0, 0, 0};  // world units per second
    int smoothing = 1;                  // below 2: no smoothing

private:
    bool hasRect_ = false;
    engine::Vector3 savedPosition_{0, 0, 0};
    std::deque<engine::Vector3> samples_;  // newest first
};

}  // namespace grovekeep
