#pragma once
// Developer tool: on request, moves the letter to a target object and straightens it,
// with its body kinematic on the way.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace grovekeep {

class DragLetterMover : public engine::Behaviour {
public:
    void Update() override;

    float speed = 1;           // position factor per second
    float rotationSpeed = 10;  // rotation factor per second
    engine::Ref<engine::Transform> target;
    bool moveNow = false;  // request flag

private:
    engine::Routine MoveNow();
    bool moving_ = false;
};

}  // namespace grovekeep
