#pragma once
// The owner of the page-turn effect: picks the effect of the configured kind (falling back
// to the fold when the renderer cannot run it), attaches it to one camera of the pair,
// renders the other camera once into a screen-sized texture that the effect turns into,
// and hands the effect its progress every frame.
//
// Camera A renders live and carries the effect (for kinds with directionForward; camera B
// otherwise); at effect input 0 the screen shows camera A's picture, at 1 the snapshot.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class Camera;
class CameraTransition;
class RenderTexture;
}  // namespace engine

namespace grovekeep {

class MyMultiTransition : public engine::Behaviour {
public:
    enum class TransitionKind {
        Fold = 0,
        PageCurl = 1,
        Cube = 2,
        Swap = 3,
        Gate = 4,
        GateClose = 5
    };

    // Stops what runs, then starts with these cameras and effect input.
    void StartTransition(engine::Camera* mCameraA, engine::Camera* mCameraB, float mProgress);
    // Starts with the stored cameras and input.
    void StartTransition();
    // Removes the effect and ends the transition (the render texture stays).
    void StopTransition();
    // The effect input in [0, 1].
    void SetProgress(float p) { progress = p; }
    // Switches the camera on or off when there is one.
    static void EnaDisableCamera(engine::Camera* cam, bool enable);
    // Support check for the configured kind.
    bool CheckTransition() const;
    // Support check for one effect by name ("Cube"): its shader loads, runs on this renderer
    // and makes a material.
    static bool CheckTransition(const std::string& effect);
    // "Fold", "PageCurl", "Cube", "Swap", "Gate", "Gate"; a value outside the kinds is "Fold".
    static std::string TransitionKindToEffect(TransitionKind kind);
    // The kind from a number (a slider): its integer part when 0..4, else PageCurl.
    void SetEffect(float id);
    bool IsWorking() const { return _isWorking; }
    // The attached effect of the running transition (empty when idle).
    engine::CameraTransition* effect() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // --- tuning ---
    TransitionKind transitionKind = TransitionKind::PageCurl;
    bool renderOnce = true;  // camera B is drawn once per transition, not every frame

    // --- set per kind when an effect is created ---
    engine::Vector2 disabledPageMaxProgress{0, 0};  // x: previous side, y: next side
    bool directionForward = true;
    float preferredScrollDuration = 0.8f;  // seconds of a button move

    // --- state ---
    bool start = false, stop = false;  // manual toggles, served on the next frame
    engine::Ref<engine::Camera> cameraA, cameraB;
    float progress = 0.5f;  // effect input, [0, 1]
    std::shared_ptr<engine::RenderTexture> renderTexture;
    bool isRendered = false;
    int counter = 0;
    float timeElapsed = -1;
    float averageDeltaTime = 0;
    engine::Vector2 screenResolution{0, 0};

private:
    engine::Camera* ASide() const;
    engine::Camera* BSide() const;
    void CreateEffect();
    void DeleteRenderTexture();

    engine::Ref<engine::CameraTransition> currentEffect;
    bool _isWorking = false;
};

}  // namespace grovekeep
