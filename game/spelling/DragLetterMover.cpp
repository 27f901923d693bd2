/*
 * Eases a letter towards its target, a fraction of the remaining way each frame, and snaps it into
 * place when near. Update turns the request flag into one routine, which switches the body to
 * kinematic, moves until arrival or loss of the target, then restores the body and clears the
 * flags.
 */
#include "game/spelling/DragLetterMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/spelling/Upright.h"

namespace grovekeep {

void DragLetterMover::Update() {
    // The flag stays set for the whole move, so moving_ keeps later frames from starting a second
    // routine.
    if (moveNow && !moving_) StartRoutine(MoveNow());
}

engine::Routine DragLetterMover::MoveNow() {
    moving_ = true;
    engine::Log::Info("DragLetterMover.MoveNow() - StartCoroutune");
    engine::Ref<engine::Rigidbody2D> body = GetComponent<engine::Rigidbody2D>();
    engine::RigidbodyType2D savedType = body ? body->bodyType() : engine::RigidbodyType2D::Dynamic;
    if (body) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    while (target) {
        float dt = engine::Time::deltaTime();
        engine::Transform* t = transform();
        t->SetRotation(glm::slerp(t->rotation(), UprightRotation(),
                                  engine::Mathf::Clamp01(dt * rotationSpeed)));
        engine::Vector3 goal = target->position();
        // At speed 1 and a 0.02 s frame this covers 2% of what is left, so the approach slows down
        // and needs the snap below to end.
        t->SetPosition(glm::mix(t->position(), goal, engine::Mathf::Clamp01(dt * speed)));
        if (glm::distance(t->position(), goal) < 5.0f) {
            t->SetPosition(goal);
            break;
        }
        co_await engine::NextFrame();
    }
    // Reached on arrival and on a lost target alike, so the body gets its former type back either
    // way.
    if (body) body->SetBodyType(savedType);
    moveNow = false;
    moving_ = false;
    engine::Log::Info("DragLetterMover.MoveNow() - exit");
}

}  // namespace grovekeep
