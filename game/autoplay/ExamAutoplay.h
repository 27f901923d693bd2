#pragma once
// An automated child for the exam: when a question is asked it looks for a moment, now and
// then taps a wrong picture first (sometimes twice), then the right one, with real pointer
// events through the event system. How often it errs is drawn once per run from the random
// generator (--seed), so some runs end with three stars, some with two and some with one.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace grovekeep {

class ExamCardPlayer;

class ExamAutoplay : public engine::Behaviour {
public:
    // Screen pixels (y up) of a world position seen by `camera`.
    static engine::Vector2 ScreenPoint(const engine::Camera* camera, engine::Vector3 world);

    void Start() override;

    // --- tuning ---
    float wrongChance = -1;       // chance of a wrong first tap per question; < 0: drawn
    float maxWrongChance = 0.9f;  // upper end of the drawn chance
    float lookMin = 0.5f;         // seconds between the question and a tap
    float lookMax = 1.5f;
    int pointerId = 0;  // a finger

    // --- wiring ---
    engine::Ref<ExamCardPlayer> player;
    engine::Ref<engine::Camera> camera;  // the main camera when not set

    // Taps so far.
    int wrongTaps() const { return wrongTaps_; }
    int rightTaps() const { return rightTaps_; }

private:
    engine::Routine Run();
    engine::Routine TapAt(engine::Ref<engine::Transform> target);

    int wrongTaps_ = 0;
    int rightTaps_ = 0;
};

}  // namespace grovekeep
