#pragma once
// The burst of a loose letter: after a delay it gets a random velocity (canvas units per
// second, scaled to world units by the canvas), its solid collider shrinks for a moment so
// bursting letters pass through one another, and the impulse sound plays.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"

namespace engine {
class AudioClip;
class Rigidbody2D;
}  // namespace engine

namespace grovekeep {

class MakeImpulse : public engine::Behaviour {
public:
    // Starts DoImpulse(initialDelay) on this component.
    void Impulse(float initialDelay);
    // The burst routine; a slot starts DoImpulse(0) to fling a refused letter away.
    engine::Routine DoImpulse(float initialDelay);

    void Start() override;
    void Update() override;

    // Bursts this letter has had so far (0: it still waits for its first).
    int bursts() const { return lastBurst_; }

    engine::Vector2 rangeVelocityX{-5000, 5000};  // (min, max), canvas units per second
    engine::Vector2 rangeVelocityY{5000, 5000};   // (min, max), upwards
    float impulceColliderSize = 10;               // collider side during the burst
    float restoreColliderDelay = 1;               // seconds until the size comes back
    std::shared_ptr<engine::AudioClip> impulseSound;
    bool explodeNow = false;  // developer request: burst next frame
    engine::Ref<engine::Rigidbody2D> rigidBody;

private:
    int lastBurst_ = 0;                     // number of the latest burst
    bool colliderShrunk_ = false;           // a burst holds the collider small
    engine::Vector2 colliderSize_{80, 80};  // its size before the burst
};

}  // namespace grovekeep
