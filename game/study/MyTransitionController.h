#pragma once
// Turns the page controller's turn progress p in [-1, 1] (0 at rest, +1 fully on the next
// page, -1 fully on the previous one) into a camera pair and an effect input for
// MyMultiTransition, switches the pair when p crosses the rest position, keeps the
// cameras' draw order, and measures how fast p changes (progress per second).
//
// Towards the next page camera A is the next page (live) and B the current one (snapshot),
// effect input 1 - p; towards the previous page A is the current page and B the previous
// one, input -p. At rest both pairings show the current page.

#include <deque>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class Camera;
}

namespace grovekeep {

class MyMultiTransition;

class MyTransitionController : public engine::Behaviour {
public:
    // Pairs the cameras for the sign of mProgress and starts the effect.
    void StartTransition(float mProgress);
    // Stops the effect and leaves in front the camera the final progress points to.
    void StopTransition();
    // Switches a camera on or off.
    static void EnableCamera(engine::Camera* cam, bool enable);
    // The effect owner's button-move duration (seconds) and locked-neighbour limit.
    float PreferrefScrollDuration() const;
    engine::Vector2 DisabledPageMaxProgress() const;
    // Manual testing: set the progress; start (b) or stop (!b) on the next frame.
    void SetProgress(float p) { progress = p; }
    void SetStartStop(bool b);

    // The mean of the stored samples with (v, now) added; v itself when smoothK < 2.
    float SmoothVelocity(float v);

    void Start() override;
    void LateUpdate() override;

    // --- tuning ---
    int smoothK = 20;          // samples averaged at most
    float smoothTime = 0.15f;  // seconds a sample counts

    // --- wiring (set by the page controller) ---
    engine::Ref<engine::Camera> cameraPrev, cameraCurrent, cameraNext;
    engine::Ref<MyMultiTransition> transition;

    // --- state ---
    float progress = 0;  // written by the page controller; used within [-0.99, 0.99]
    bool isWorking = false;
    float AvarageVelocity = 0;  // progress per second, smoothed
    bool start = false, stop = false;
    std::deque<std::pair<float, float>> smoothList;  // (velocity, time), newest first
    float savedProgress = 0;
    float lastProgress = 0;

private:
    void Pair(float p);
};

}  // namespace grovekeep
