#pragma once
// An automated child for demos, soak runs and checks: it plays the open card through the
// event system with real pointer events. It waits until a loose letter lies still, presses
// on it, drags it at a human speed to its slot and lets go; once the word is spelled it
// taps the picture to hear it again. Random choices follow engine::Random (--seed).

#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"

namespace engine {
class Camera;
}

namespace grovekeep {

class DockLetter;
class DockLetterController;
class DragLetterHandler;
class WordCardPlayer;

class Autoplay : public engine::Behaviour {
public:
    // The slot a loose letter should go to now: the first undocked slot that accepts it.
    static DockLetter* TargetSlotFor(DockLetterController& dock, DragLetterHandler& letter);
    // A loose letter at rest (slow, upright enough, not dragged or captured).
    static bool LiesStill(DragLetterHandler& letter);
    // A loose letter upright enough to take, not dragged or captured.
    static bool Upright(DragLetterHandler& letter);
    // Screen pixels (y up) of an object's world position.
    static engine::Vector2 ScreenPoint(const engine::Camera* camera, engine::Vector3 world);

    void Start() override;
    void FixedUpdate() override;

    engine::Ref<DockLetterController> dock;
    engine::Ref<WordCardPlayer> player;
    engine::Ref<engine::Camera> camera;
    int pointerId = 0;             // a finger
    float handSpeed = 1100;        // pixels per second on the way
    float holdBeforeMove = 0.15f;  // seconds between touching the letter and moving it
    float stillFrames = 12;        // physics steps a letter must rest before it is taken
    bool replayTap = true;         // tap the finished picture once

    // Letters docked by this child so far.
    int lettersDelivered() const { return delivered_; }

private:
    engine::Routine Run();
    engine::Routine Deliver(engine::Ref<DragLetterHandler> letter, engine::Ref<DockLetter> slot);

    int delivered_ = 0;
    struct Rest {
        engine::Vector3 start;   // where the letter was first seen (in the dock)
        engine::Vector3 anchor;  // where its present rest began
        int steps = 0;           // physics steps it has stayed near the anchor
        bool launched = false;   // it has burst out of the dock
    };
    std::unordered_map<int, Rest> rest_;  // per letter object
};

}  // namespace grovekeep
