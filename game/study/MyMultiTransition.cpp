/*
 * Runs one page turn between two cameras. StartTransition stores the pair and CreateEffect
 * attaches the effect to one of them; from then on LateUpdate draws the other camera into a
 * texture and passes the progress to the effect until StopTransition removes it. Which camera
 * plays which part follows from directionForward, which CreateEffect sets for the kind and the
 * side helpers read. The texture outlives a transition and is used again by the next one, so
 * isRendered tells whether its picture belongs to the current turn.
 */
#include "game/study/MyMultiTransition.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTransition.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "game/content/MyUtils.h"

namespace grovekeep {

namespace {

using Kind = MyMultiTransition::TransitionKind;

// What each kind attaches and how the page controller may use it.
struct KindSetup {
    // In SetupOf this equals directionForward for each kind, so the effect lands on the camera
    // that ASide returns and BSide is the one drawn to the texture.
    bool onCameraA;  // the effect sits on camera A (else on camera B)
    bool directionForward;
    // How far a drag may pull towards a page that cannot be entered; zero allows no pull at all.
    engine::Vector2 disabledPageMaxProgress;
    float preferredScrollDuration;
};

// Gate and GateClose use the same shader and the same parameters; only the row chosen here, with
// the camera roles swapped, tells them apart.
KindSetup SetupOf(Kind kind) {
    switch (kind) {
        case Kind::PageCurl:
            return {true, true, {0.24f, 0.3f}, 0.8f};
        case Kind::Cube:
            return {true, true, {0.12f, 0.12f}, 0.8f};
        case Kind::Swap:
            return {false, false, {0, 0}, 0.8f};
        case Kind::Gate:
            return {false, false, {0, 0}, 1.0f};
        case Kind::GateClose:
            return {true, true, {0, 0}, 1.0f};
        case Kind::Fold:
        default:
            return {true, true, {0, 0}, 0.8f};
    }
}

// Material values by kind; an unknown kind gets the fold's, matching the defaults in SetupOf and
// TransitionKindToEffect.
void SetParameters(Kind kind, engine::Material& m) {
    switch (kind) {
        case Kind::PageCurl:
            m.SetFloat("_Angle", 60);
            m.SetFloat("_Radius", 0.2f);
            m.SetFloat("_Shadows", 1);
            break;
        case Kind::Cube:
            m.SetFloat("_Perspective", 0.7f);
            m.SetFloat("_Zoom", 0.3f);
            m.SetFloat("_Reflection", 0.4f);
            m.SetFloat("_Elevation", 3);
            break;
        case Kind::Swap:
            m.SetFloat("_Perspective", 0.2f);
            m.SetFloat("_Depth", 3);
            m.SetFloat("_Reflection", 0.4f);
            break;
        case Kind::Gate:
        case Kind::GateClose:
            m.SetFloat("_Perspective", 0.4f);
            m.SetFloat("_Depth", 3);
            m.SetFloat("_Reflection", 0.4f);
            break;
        case Kind::Fold:
        default:
            m.SetFloat("_Mode", 0);
            break;
    }
    // The page controller pairs the arriving page as camera A: the fold and the cube turn
    // so that it comes in from the side the finger pulls from (the right for a next page).
    if (kind == Kind::Cube || kind == Kind::Fold) m.SetFloat("_Mirror", 1);
}

float ScreenSeconds(float since) {
    return engine::Time::realtimeSinceStartup() - since;
}

}  // namespace

std::string MyMultiTransition::TransitionKindToEffect(TransitionKind kind) {
    switch (kind) {
        case Kind::PageCurl:
            return "PageCurl";
        case Kind::Cube:
            return "Cube";
        case Kind::Swap:
            return "Swap";
        case Kind::Gate:
        case Kind::GateClose:
            return "Gate";
        case Kind::Fold:
        default:
            return "Fold";
    }
}

// The fraction is dropped: 2.7 gives Cube and 4.9 gives Gate. 5 and above, like any negative
// number, give PageCurl, so GateClose can only be set through transitionKind directly.
void MyMultiTransition::SetEffect(float id) {
    const float whole = std::floor(id);
    transitionKind =
        id >= 0 && whole <= 4 ? static_cast<Kind>(static_cast<int>(whole)) : Kind::PageCurl;
}

bool MyMultiTransition::CheckTransition() const {
    return CheckTransition(TransitionKindToEffect(transitionKind));
}

// Tries the whole chain up to a throwaway material. Each failure, including a standard exception,
// is logged and returned as false, so callers can simply fall back.
bool MyMultiTransition::CheckTransition(const std::string& effect) {
    try {
        const std::string path = "Shaders/Transition" + effect;
        auto shader = engine::Resources::Load<engine::Shader>(path);
        if (!shader) {
            engine::Log::Error("'{}' not supported, no shader at {}", effect, path);
            return false;
        }
        if (!shader->isSupported()) {
            engine::Log::Error("'{}' not supported, shader not supported.", effect);
            return false;
        }
        auto material = std::make_unique<engine::Material>(shader);
        if (!material) {
            engine::Log::Error("'{}' not supported, material null.", effect);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("'{}' not supported: {}", effect, e.what());
        return false;
    }
}

void MyMultiTransition::EnaDisableCamera(engine::Camera* cam, bool enable) {
    if (cam) cam->SetEnabled(enable);
}

// The live side that carries the effect. The answer changes when CreateEffect sets
// directionForward, so it should be asked for anew rather than kept.
engine::Camera* MyMultiTransition::ASide() const {
    return directionForward ? cameraA.get() : cameraB.get();
}

engine::Camera* MyMultiTransition::BSide() const {
    return directionForward ? cameraB.get() : cameraA.get();
}

engine::CameraTransition* MyMultiTransition::effect() const {
    return currentEffect.get();
}

void MyMultiTransition::Awake() {
    screenResolution = {static_cast<float>(engine::Screen::width()),
                        static_cast<float>(engine::Screen::height())};
}

void MyMultiTransition::StartTransition(engine::Camera* mCameraA, engine::Camera* mCameraB,
                                        float mProgress) {
    // Must come before the new cameras are stored, since it cleans up the pair held in the fields;
    // afterwards the old pair could no longer be reached.
    StopTransition();
    engine::Log::Info("StartTransition({}, {}, {}", mCameraA ? mCameraA->gameObject()->name() : "",
                      mCameraB ? mCameraB->gameObject()->name() : "", mProgress);
    cameraA = mCameraA;
    cameraB = mCameraB;
    progress = mProgress;
    StartTransition();
}

void MyMultiTransition::StartTransition() {
    const float started = engine::Time::realtimeSinceStartup();
    // Does nothing after the overload above, which has already stopped; it matters when the start
    // toggle or a direct call restarts a running turn.
    if (_isWorking) StopTransition();
    // The kept texture may still show the previous turn's page; this makes LateUpdate draw it
    // again.
    isRendered = false;
    EnaDisableCamera(ASide(), true);
    CreateEffect();
    engine::Log::Info("Started transition {} in {} ms", TransitionKindToEffect(transitionKind),
                      MyUtils::RoundToMs(ScreenSeconds(started)));
    counter = 0;
    timeElapsed = 0;
    _isWorking = true;
}

void MyMultiTransition::CreateEffect() {
    engine::Log::Info("CreateEffect({})", TransitionKindToEffect(transitionKind));
    // Disabled first: a destroyed effect lives to the end of the frame and must not draw.
    for (engine::Camera* cam : {cameraA.get(), cameraB.get()}) {
        if (!cam) continue;
        for (auto* old : cam->GetComponents<engine::CameraTransition>()) {
            old->SetEnabled(false);
            engine::Destroy(old);
        }
    }
    directionForward = true;
    Kind kind = transitionKind;
    if (!CheckTransition(TransitionKindToEffect(kind))) {
        engine::Log::Error("ERROR Transition not supported or too slow: {}",
                           TransitionKindToEffect(kind));
        // Only the local kind changes. transitionKind keeps the configured value, so the next
        // transition tries it again.
        kind = Kind::Fold;
    }
    const KindSetup setup = SetupOf(kind);
    engine::Camera* aSide = setup.directionForward ? cameraA.get() : cameraB.get();
    if (aSide && aSide->clearFlags() != engine::CameraClearFlags::SolidColor)
        engine::Log::Error("Error! GetCameraA.clearFlags != CameraClearFlags.SolidColor");
    engine::Camera* carrier = setup.onCameraA ? cameraA.get() : cameraB.get();
    directionForward = setup.directionForward;
    disabledPageMaxProgress = setup.disabledPageMaxProgress;
    preferredScrollDuration = setup.preferredScrollDuration;
    currentEffect = {};
    // The page limits and the scroll duration are already stored at this point, so the page
    // controller can read them even when there is no camera to carry an effect.
    if (!carrier) return;
    auto* fx = carrier->gameObject()->AddComponent<engine::CameraTransition>();
    fx->effect = TransitionKindToEffect(kind);
    if (engine::Material* m = fx->material()) SetParameters(kind, *m);
    // Only a first value; LateUpdate writes it again with the direction taken into account.
    fx->progress = std::clamp(progress, 0.f, 1.f);
    currentEffect = fx;
}

void MyMultiTransition::DeleteRenderTexture() {
    engine::Log::Info("DeleteRenderTexture()");
    if (renderTexture) {
        renderTexture->DiscardContents();
        engine::RenderTexture::ReleaseTemporary(renderTexture);
    }
    renderTexture.reset();
    // The camera must let go of the released texture. LateUpdate also attaches a new one only when
    // the camera has no target, so a stale target would keep the new texture empty.
    if (engine::Camera* b = BSide()) b->SetTargetTexture(nullptr);
}

// The order matters: first a texture of the right size, then the picture in it, then the progress
// for the effect. The manual toggles come last, so a turn started by one gets its first picture on
// the next frame.
void MyMultiTransition::LateUpdate() {
    if (_isWorking) {
        const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                                     static_cast<float>(engine::Screen::height())};
        // A changed screen size, such as a rotation, drops the texture here; the next block
        // creates it again and clears isRendered, so the picture is redrawn within the same call.
        if (screen != screenResolution && renderTexture) DeleteRenderTexture();
        if (!renderTexture || !renderTexture->IsCreated()) {
            engine::Log::Info("Creating a RenderTexture {}x{}.", engine::Screen::width(),
                              engine::Screen::height());
            screenResolution = screen;
            renderTexture = engine::RenderTexture::GetTemporary(engine::Screen::width(),
                                                                engine::Screen::height(), 24);
            renderTexture->Create();
            isRendered = false;
        }
        engine::Camera* b = BSide();
        // With renderOnce the picture is taken on the first pass and after a new texture; without
        // it, on every frame.
        if ((!renderOnce || !isRendered) && renderTexture && b && currentEffect) {
            const float started = engine::Time::realtimeSinceStartup();
            // StopTransition clears the target of both cameras, so each turn attaches the kept
            // texture again here.
            if (!b->targetTexture()) b->SetTargetTexture(renderTexture);
            b->Render();
            engine::Log::Info("GetCameraB.Render() {} ms",
                              MyUtils::RoundToMs(ScreenSeconds(started)));
            isRendered = true;
            currentEffect->secondTexture = renderTexture;
            // From here the page is seen through the texture, so its camera need not draw by
            // itself; the explicit Render call above does not depend on this switch when
            // renderOnce is off.
            EnaDisableCamera(b, false);
        }
        if (currentEffect) {
            const float p = std::clamp(progress, 0.f, 1.f);
            // For the swapped kinds camera A is the picture in the texture, so the value is turned
            // round: progress 0.25 reaches the effect as 0.75. Progress 0 thus shows camera A for
            // each kind, and 1 shows camera B.
            currentEffect->progress = directionForward ? p : 1 - p;
        }
        counter += 1;
        timeElapsed += engine::Time::deltaTime();
        // Mean frame time since the start of the turn, reported by StopTransition.
        averageDeltaTime = timeElapsed / static_cast<float>(std::max(1, counter));
    }
    if (start) {
        start = false;
        StartTransition();
    }
    // Served after start, so when both are set in one frame the transition ends up stopped.
    if (stop) {
        stop = false;
        StopTransition();
    }
}

// May be called when idle; it then clears the same things without the log line. It does not
// restore which cameras are enabled: the page controller does that in EnableCameras after each
// stop.
void MyMultiTransition::StopTransition() {
    if (currentEffect) {
        currentEffect->SetEnabled(false);
        currentEffect = {};
    }
    // Both cameras are cleaned, not just the carrier, because the roles depend on the kind and may
    // differ from one turn to the next.
    for (engine::Camera* cam : {cameraA.get(), cameraB.get()}) {
        if (!cam) continue;
        cam->SetTargetTexture(nullptr);
        for (auto* old : cam->GetComponents<engine::CameraTransition>()) {
            old->SetEnabled(false);
            engine::Destroy(old);
        }
    }
    const bool was = _isWorking;
    _isWorking = false;
    if (was) engine::Log::Info("StopTransition, averageDeltaTime:{}", averageDeltaTime);
}

// The kept texture is given back here, as StopTransition leaves it in place.
void MyMultiTransition::OnDestroy() {
    if (renderTexture) engine::RenderTexture::ReleaseTemporary(renderTexture);
    renderTexture.reset();
}

}  // namespace grovekeep
