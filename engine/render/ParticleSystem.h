#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {

class Sprite;

// A sparkle emitter: particles born in a box around the object, flying off in
// a direction (with spread), falling under gravity, fading from the start
// colour to the end colour and drawn with a sprite. Positions are in the
// object's local space (they move with it); sizes and speeds in local units.
class ParticleSystem : public Behaviour {
public:
    // A value drawn uniformly from [min, max] for each particle.
    struct Range {
        float min = 0;
        float max = 0;
        Range() = default;
        Range(float value) : min(value), max(value) {}  // NOLINT: a constant reads naturally
        Range(float lo, float hi) : min(lo), max(hi) {}
    };
    // `count` particles at `time` seconds into each cycle.
    struct Burst {
        float time = 0;
        int count = 0;
    };
    struct Particle {
        Vector3 position{0, 0, 0};
        Vector3 velocity{0, 0, 0};
        float age = 0;       // seconds
        float lifetime = 1;  // seconds
        float size = 1;      // local units
        float rotation = 0;  // degrees
        Color color{1, 1, 1, 1};
    };

    ~ParticleSystem() override;

    // Main settings.
    float duration = 5;       // seconds of one emission cycle
    bool looping = true;      // start a new cycle at the end
    bool playOnAwake = true;  // Play() when first enabled
    Range startLifetime{1};   // seconds
    Range startSpeed{100};    // local units per second
    Range startSize{10};      // local units
    Range startRotation{0};   // degrees
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};  // colour at the end of a life (start × end over life)
    float gravityModifier = 0;   // times the world's gravity
    int maxParticles = 1000;     // never more alive at once
    // Emission.
    float rateOverTime = 10;  // particles per second while playing
    std::vector<Burst> bursts;
    // Box shape: width, height, depth of the box particles are born in.
    Vector3 shapeScale{1, 1, 1};
    Vector3 direction{0, 1, 0};  // of the start velocity
    float spreadAngle = 0;       // degrees, spread around `direction` in the plane
    // Drawing.
    std::shared_ptr<Sprite> sprite;  // white square when missing
    uint32_t randomSeed = 0;         // 0: a seed of its own, different per system

    // Starts (or resumes) emitting from the start of a cycle.
    void Play();
    // Stops emitting; living particles finish their lives unless clear is set.
    void Stop(bool clear = false);
    // Removes all particles.
    void Clear();
    // Emits n particles now (limited by maxParticles).
    void Emit(int n);
    // Emitting now.
    bool isPlaying() const { return playing_; }
    // Emitting or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }

    // Advances by dt seconds (the particle updater calls it once per frame).
    void Simulate(float dt);
    // Advances every enabled system in every scene by dt (after LateUpdate).
    static void SimulateAll(float dt);
    // Whether an active system emits or has living particles.
    // Emitters that loop count only for endless (a while after the last input).
    static bool AnyAlive(bool endless) { return FirstAlive(endless) != nullptr; }
    // The first such system, or nullptr.
    static const ParticleSystem* FirstAlive(bool endless);
    // Where the world's gravity comes from (units per second squared); the composition root
    // gives the physics' own. Without a source particles do not fall.
    using GravitySource = Vector2 (*)();
    static void SetGravitySource(GravitySource source);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    float Draw(const Range& range);
    void EmitOne();

    std::vector<Particle> particles_;
    std::mt19937 rng_;
    bool playing_ = false;
    bool playedOnce_ = false;
    double time_ = 0;     // double: float frames must add up to the duration
    float emitDebt_ = 0;  // fractional particles owed by the rate
};

}  // namespace engine
