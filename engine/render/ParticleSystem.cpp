/*
 * Simulates particle emitters on the CPU. Awake seeds an emitter's generator and enters it in a
 * shared registry; after LateUpdate the updater steps the active ones through SimulateAll. A step
 * first ages and moves living particles, then emits new ones from the rate and the bursts. The
 * updater's other answers come from FirstAlive, which searches the same registry.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleUpdater.h"

namespace engine {
namespace {

// Systems register themselves at Awake and leave in their destructor; never
// destroyed, so systems of scenes torn down at process exit can still leave.
std::vector<ParticleSystem*>& Registry() {
    static auto* systems = new std::vector<ParticleSystem*>;
    return *systems;
}

// Systems without a seed of their own get 1, 2, 3... in creation order, so a
// run repeats exactly after ProcessState::ResetAll.
uint32_t g_seedCounter = 0;
ProcessStateEntry g_seedReset{"ParticleSystem", ProcessLayer::Engine, [] { g_seedCounter = 0; }};

// The world's gravity, asked each step so a change reaches the particles at once.
ParticleSystem::GravitySource g_gravity = nullptr;

uint32_t NextSeed() {
    // The multiplier is odd, so modulo 2^32 different counters still give different seeds.
    return ++g_seedCounter * 2654435761u;
}

}  // namespace

void ParticleUpdater::AfterLateUpdate() {
    ParticleSystem::SimulateAll(Time::deltaTime());
}

bool ParticleUpdater::Busy() const {
    return ParticleSystem::AnyAlive(false);
}

bool ParticleUpdater::AnimatesEndlessly() const {
    return ParticleSystem::AnyAlive(true);
}

std::string ParticleUpdater::WhyAwake() const {
    // Finite activity is reported ahead of looping emitters, so a looping one is named only when
    // nothing else is alive.
    if (const ParticleSystem* ps = ParticleSystem::FirstAlive(false))
        return "live particles: " + ps->gameObject()->name();
    if (const ParticleSystem* ps = ParticleSystem::FirstAlive(true))
        return "a looping emitter: " + ps->gameObject()->name();
    return {};
}

void ParticleSystem::SetGravitySource(GravitySource source) {
    g_gravity = source;
}

const ParticleSystem* ParticleSystem::FirstAlive(bool endless) {
    for (const ParticleSystem* ps : Registry()) {
        if (!ps->isActiveAndEnabled() || ps->IsDestroying()) continue;
        // Splits live systems into two disjoint groups: playing loops, and the rest that are
        // alive. A looping emitter that was stopped falls into the second group until its last
        // particle dies.
        const bool forever = ps->looping && ps->isPlaying();
        if (endless ? forever : (!forever && ps->IsAlive())) return ps;
    }
    return nullptr;
}

void ParticleSystem::SimulateAll(float dt) {
    // Loops over a copy, so a system registering meanwhile cannot invalidate the iterators; it
    // gets its first step on the next call.
    const auto systems = Registry();
    for (ParticleSystem* ps : systems) {
        if (ps->isActiveAndEnabled() && !ps->IsDestroying()) ps->Simulate(dt);
    }
}

ParticleSystem::~ParticleSystem() {
    Registry().erase(std::remove(Registry().begin(), Registry().end(), this), Registry().end());
}

void ParticleSystem::Awake() {
    rng_.seed(randomSeed != 0 ? randomSeed : NextSeed());
    Registry().push_back(this);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake && !playedOnce_) Play();
}

void ParticleSystem::Play() {
    // Seeds again because randomSeed may have been assigned after Awake; later calls continue the
    // sequence.
    if (randomSeed != 0 && !playedOnce_) rng_.seed(randomSeed);
    // Set even when already playing, and it keeps OnEnable from starting the system again when it
    // is re-enabled.
    playedOnce_ = true;
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
    // Bursts at time 0 fire at once.
    for (const Burst& b : bursts) {
        if (b.time <= 0) Emit(b.count);
    }
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

float ParticleSystem::Draw(const Range& range) {
    // An empty or reversed range yields min and takes nothing from the generator, so turning a
    // constant into a range shifts the later random values of a seeded run.
    if (range.max <= range.min) return range.min;
    return std::uniform_real_distribution<float>(range.min, range.max)(rng_);
}

void ParticleSystem::Emit(int n) {
    // Room is measured once, before the loop adds particles. A full system or a negative n emits
    // nothing.
    const int room = std::max(0, maxParticles - particleCount());
    for (int i = 0; i < std::min(n, room); ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    Particle p;
    std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
    p.position =
        Vector3(unit(rng_) * shapeScale.x, unit(rng_) * shapeScale.y, unit(rng_) * shapeScale.z);
    Vector3 dir = direction;
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    // A zero direction falls back to straight up, which avoids dividing by zero.
    dir = len > 0 ? dir / len : Vector3(0, 1, 0);
    if (spreadAngle > 0) {
        // The spread is the full width of the fan: 30 degrees turns the direction by -15 to 15
        // about the z axis.
        const float a = unit(rng_) * spreadAngle * Mathf::Deg2Rad;
        dir = Vector3(dir.x * std::cos(a) - dir.y * std::sin(a),
                      dir.x * std::sin(a) + dir.y * std::cos(a), dir.z);
    }
    p.velocity = dir * Draw(startSpeed);
    // The floor keeps age / lifetime in Simulate from dividing by zero.
    p.lifetime = std::max(Draw(startLifetime), 1e-3f);
    p.size = Draw(startSize);
    p.rotation = Draw(startRotation);
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    // Gravity is a world direction; particles live in local space.
    Vector3 gravity(0, 0, 0);
    if (gravityModifier != 0 && g_gravity) {
        const Vector2 g = g_gravity() * gravityModifier;
        // With w = 0 the matrix's translation drops out, leaving only its effect on a direction.
        const Vector4 local = transform()->worldToLocalMatrix() * Vector4(g.x, g.y, 0, 0);
        gravity = Vector3(local.x, local.y, local.z);
    }
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Fills the gap with the last particle, and i stays put so that the moved one still
            // gets its step.
            p = particles_.back();  // order does not matter for sparkles
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float life = p.age / p.lifetime;
        p.color = Color{startColor.r + (endColor.r - startColor.r) * life,
                        startColor.g + (endColor.g - startColor.g) * life,
                        startColor.b + (endColor.b - startColor.b) * life,
                        startColor.a + (endColor.a - startColor.a) * life};
        ++i;
    }
    // Checked after the particle loop, so a stopped system's particles live out their time. Those
    // emitted below stay at age 0 until the next step.
    if (!playing_) return;

    const double before = time_;
    time_ += dt;
    emitDebt_ += rateOverTime * dt;
    const int owed = static_cast<int>(emitDebt_);
    // Carries the fraction over: at rate 10 and dt 0.016 the debt grows by 0.16, reaches 1.12 on
    // the seventh step, emits one and keeps 0.12. Whole particles refused for lack of room are not
    // owed again.
    emitDebt_ -= static_cast<float>(owed);
    Emit(owed);
    for (const Burst& b : bursts) {
        // Open at the start, so a burst at 0 already fired by Play does not repeat here.
        if (b.time > before && b.time <= time_) Emit(b.count);
    }
    if (time_ >= duration) {
        // A zero duration ends after one step even when looping, since fmod by zero gives NaN.
        if (looping && duration > 0) {
            time_ = std::fmod(time_, static_cast<double>(duration));
            for (const Burst& b : bursts) {
                // Fires what the new cycle has already passed, including time 0, which the check
                // above excludes. With duration 5, a clock at 5.02 wraps to 0.02 and bursts up to
                // 0.02 go off.
                if (b.time <= time_) Emit(b.count);
            }
        } else {
            playing_ = false;
        }
    }
}

}  // namespace engine
