/*
 * Runs a page turn frame by frame: the page controller writes progress, and LateUpdate clamps it,
 * feeds the effect and samples its speed. savedProgress holds the value used last, so a change of
 * sign shows that the other camera pair is due; lastProgress is the base of the speed sample.
 * Progress drives the effect only between StartTransition and StopTransition, which settles the
 * cameras by the last value.
 */
#include "game/study/MyTransitionController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/study/MyMultiTransition.h"

namespace grovekeep {

namespace {
constexpr float kLimit = 0.99f;  // a turn never shows one camera's picture alone mid-effect

void SetDepth(engine::Camera* cam, float depth) {
    if (cam) cam->SetDepth(depth);
}
}  // namespace

void MyTransitionController::Start() {
    if (!transition) transition = GetComponent<MyMultiTransition>();
    if (!transition) {
        engine::Log::Error("transition == null");
        SetEnabled(false);
    }
}

void MyTransitionController::EnableCamera(engine::Camera* cam, bool enable) {
    if (cam) cam->SetEnabled(enable);
}

float MyTransitionController::PreferrefScrollDuration() const {
    return transition ? transition->preferredScrollDuration : 0.8f;
}

engine::Vector2 MyTransitionController::DisabledPageMaxProgress() const {
    return transition ? transition->disabledPageMaxProgress : engine::Vector2(0, 0);
}

// Only leaves a request for LateUpdate, and none when the controller is already in the wanted
// state.
void MyTransitionController::SetStartStop(bool b) {
    if (b && !isWorking) start = true;
    if (!b && isWorking) stop = true;
}

void MyTransitionController::StartTransition(float mProgress) {
    engine::Log::Info("StartTransition({})", mProgress);
    // Speeds measured before this start would distort the new mean.
    smoothList.clear();
    isWorking = true;
    Pair(mProgress);
}

void MyTransitionController::Pair(float p) {
    if (!transition) transition = GetComponent<MyMultiTransition>();
    // A p of 0.25 gives the effect 0.75, and -0.25 gives it 0.25; a full 1 is held at 0.99, so the
    // effect gets 0.01.
    p = std::clamp(p, -kLimit, kLimit);
    progress = savedProgress = p;
    if (p >= 0) {
        EnableCamera(cameraPrev.get(), false);
        SetDepth(cameraPrev.get(), -1);
        SetDepth(cameraCurrent.get(), 1);
        SetDepth(cameraNext.get(), 0);
        if (transition) transition->StartTransition(cameraNext.get(), cameraCurrent.get(), 1 - p);
    } else {
        EnableCamera(cameraNext.get(), false);
        EnableCamera(cameraCurrent.get(), true);
        SetDepth(cameraCurrent.get(), 1);
        SetDepth(cameraPrev.get(), 0);
        if (transition) transition->StartTransition(cameraCurrent.get(), cameraPrev.get(), -p);
    }
    lastProgress = progress;
}

void MyTransitionController::StopTransition() {
    isWorking = false;
    if (transition) transition->StopTransition();
    // Beyond half a page the neighbour comes in front: 0.6 ends on the next page, while exactly
    // 0.5 stays on the current one. Only the front camera is switched on here; the others just get
    // their depth.
    const float p = progress;
    if (p > 0.5f) {
        SetDepth(cameraNext.get(), 1);
        SetDepth(cameraPrev.get(), -1);
        SetDepth(cameraCurrent.get(), 0);
        EnableCamera(cameraNext.get(), true);
    } else if (p < -0.5f) {
        SetDepth(cameraNext.get(), -1);
        SetDepth(cameraPrev.get(), 1);
        SetDepth(cameraCurrent.get(), 0);
        EnableCamera(cameraPrev.get(), true);
    } else {
        SetDepth(cameraNext.get(), -1);
        SetDepth(cameraPrev.get(), 0);
        SetDepth(cameraCurrent.get(), 1);
        EnableCamera(cameraCurrent.get(), true);
    }
}

float MyTransitionController::SmoothVelocity(float v) {
    if (smoothK < 2) return v;
    const float now = engine::Time::time();
    if (smoothList.size() >= 3) {
        // From the oldest towards the newest; the two newest always stay.
        while (smoothList.size() > 2) {
            const size_t index = smoothList.size() - 1;
            const bool stale = now - smoothList.back().second > smoothTime;
            if (!stale && static_cast<int>(index) < smoothK) break;
            smoothList.pop_back();
        }
    }
    // After a long pause two old samples still count with the new one: 1 and 2 stored and 6 added
    // give 3.
    smoothList.emplace_front(v, now);
    float sum = 0;
    for (const auto& [value, time] : smoothList) sum += value;
    return sum / static_cast<float>(smoothList.size());
}

void MyTransitionController::LateUpdate() {
    if (isWorking) {
        // Zero counts as forward: going from 0.05 to -0.02 pairs the cameras anew, going from 0.05
        // to 0 does not.
        if ((progress >= 0) != (savedProgress >= 0)) {
            // The finger crossed the rest position: the other pair of cameras.
            StartTransition(progress);
        } else {
            progress = std::clamp(progress, -kLimit, kLimit);
            if (transition) transition->SetProgress(progress >= 0 ? 1 - progress : -progress);
            savedProgress = progress;
        }
        const float dt = engine::Time::deltaTime();
        // A move from 0.20 to 0.23 in 0.02 s gives 1.5 per second. After a new pairing
        // lastProgress equals progress, so that frame's sample is 0. A frame without elapsed time
        // is skipped, as it would divide by zero.
        if (dt > 0) AvarageVelocity = SmoothVelocity((progress - lastProgress) / dt);
        lastProgress = progress;
    }
    if (start) {
        start = false;
        StartTransition(progress);
    }
    if (stop) {
        stop = false;
        StopTransition();
    }
}

}  // namespace grovekeep
