/*
 * Changes scenes through two entry points that share one State: a direct load, and a load wrapped
 * in a fade. The fade builds a persistent overlay whose Run routine makes the image opaque,
 * requests the load, waits a frame and clears the image again. isChangingScene guards both entry
 * points, so a request starts, waits in the single queued slot, or is refused. Run empties that
 * slot last, after destroying its overlay.
 */
#include "game/scenes/AppSceneLoader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace grovekeep {

namespace {

// Above every canvas a scene makes.
constexpr int kFadeSortingOrder = 30000;

// The overlay of one fade: a persistent overlay canvas with a full-screen image; it runs
// the fade and removes itself at the end.
class SceneFadeOverlay : public engine::Behaviour {
public:
    AppScenes scene = AppScenes::Scene_Main;
    engine::Ref<engine::Image> image;

    void Begin() { StartRoutine(Run()); }
    // The new scene is loaded and being revealed.
    bool revealing() const { return revealing_; }

private:
    void SetAlpha(float alpha) {
        if (!image) return;
        engine::Color c = image->color();
        // Only alpha changes, so a running fade keeps the colour it started with.
        c.a = std::clamp(alpha, 0.0f, 1.0f);
        image->SetColor(c);
    }
    engine::Routine Run();

    bool revealing_ = false;
};

struct State {
    float loadLevelDuration = 1.5f;
    engine::Color loadLevelColor{0.207f, 0.686f, 0.971f, 1};
    AppScenes currentScene = AppScenes::Scene_Main;
    engine::Ref<SceneFadeOverlay> fade;
    // A change asked for by the new scene while it is revealed (a back press on the scene
    // already visible under the overlay): made when the fade has ended.
    std::optional<AppScenes> queued;
};

State& Raw() {
    static State state = State{};
    return state;
}

const engine::ProcessStateEntry kReset{"AppSceneLoader", engine::ProcessLayer::Game,
                                       [] { Raw() = State{}; }};

engine::Routine SceneFadeOverlay::Run() {
    // Read once, so a new duration counts from the next fade. With 1.5 s each half lasts 0.75 s:
    // at t = 0.3 alpha is 0.4 in the first loop and 0.6 in the second.
    const float half = Raw().loadLevelDuration / 2;
    // Fade in: the old scene stays visible under the overlay.
    for (float t = 0; t < half; t += engine::Time::unscaledDeltaTime()) {
        SetAlpha(half > 0 ? t / half : 1);
        co_await engine::NextFrame();
    }
    SetAlpha(1);
    engine::SceneManager::LoadScene(static_cast<int>(scene));
    // The load is carried out at the end of the frame, so this wait puts the new scene in place
    // before the overlay thins. Until then revealing_ is false and further requests are refused.
    co_await engine::NextFrame();
    revealing_ = true;
    // Fade out over the new scene, time counted again from its first frame.
    for (float t = 0; t < half; t += engine::Time::unscaledDeltaTime()) {
        SetAlpha(half > 0 ? 1 - t / half : 0);
        co_await engine::NextFrame();
    }
    SetAlpha(0);
    // Destroy must come before the queued change: isChangingScene ignores an overlay being
    // destroyed, so LoadSceneTransition can start a new fade instead of queueing again.
    engine::Destroy(gameObject());
    if (const std::optional<AppScenes> next = std::exchange(Raw().queued, std::nullopt))
        AppSceneLoader::LoadSceneTransition(*next);
}

bool Refuse(AppScenes scene) {
    engine::Log::Warning("AppSceneLoader: {} refused, a scene change is under way",
                         AppSceneName(scene));
    return false;
}

}  // namespace

float AppSceneLoader::LoadLevelDuration() {
    return Raw().loadLevelDuration;
}
void AppSceneLoader::SetLoadLevelDuration(float seconds) {
    // A negative value becomes 0, which skips both fade loops: the overlay turns opaque, the scene
    // loads, and the overlay clears a frame later.
    Raw().loadLevelDuration = std::max(0.0f, seconds);
}
engine::Color AppSceneLoader::LoadLevelColor() {
    return Raw().loadLevelColor;
}
void AppSceneLoader::SetLoadLevelColor(engine::Color color) {
    Raw().loadLevelColor = color;
}
AppScenes AppSceneLoader::currentScene() {
    return Raw().currentScene;
}

bool AppSceneLoader::isChangingScene() {
    const State& s = Raw();
    // A direct load has no overlay, so loadPending is what reports it.
    return (s.fade && !s.fade->gameObject()->IsDestroying()) || engine::SceneManager::loadPending();
}

float AppSceneLoader::fadeAlpha() {
    const State& s = Raw();
    return s.fade && s.fade->image ? s.fade->image->color().a : 0.0f;
}

bool AppSceneLoader::LoadScene(AppScenes scene) {
    if (isChangingScene()) return Refuse(scene);
    // Set only past the guard, so a refused request leaves currentScene as it was.
    Raw().currentScene = scene;
    engine::Log::Info("AppSceneLoader.LoadScene: {}", AppSceneName(scene));
    engine::SceneManager::LoadScene(static_cast<int>(scene));
    return true;
}

bool AppSceneLoader::LoadSceneTransition(AppScenes scene) {
    State& s = Raw();
    if (isChangingScene()) {
        const bool revealing = s.fade && !s.fade->gameObject()->IsDestroying() &&
                               s.fade->revealing() && !engine::SceneManager::loadPending();
        if (!revealing || s.queued) return Refuse(scene);
        // currentScene keeps the scene being revealed until Run replays this request. A second
        // request finds the slot taken and is refused, so the first one wins.
        s.queued = scene;
        engine::Log::Info("AppSceneLoader: {} queued until the scene change has ended",
                          AppSceneName(scene));
        return true;
    }
    s.currentScene = scene;
    engine::Log::Info("AppSceneLoader.LoadSceneTransition: {}", AppSceneName(scene));

    auto* root = engine::GameObject::Create<engine::RectTransform>("LoadLevelFade");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(kFadeSortingOrder);
    auto* imageGo = engine::GameObject::Create<engine::RectTransform>("Overlay", root->transform());
    auto* rt = imageGo->rectTransform();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    auto* image = imageGo->AddComponent<engine::Image>();
    engine::Color c = s.loadLevelColor;
    c.a = 0;
    image->SetColor(c);
    // Run belongs to this object and spans the load, so the object must outlast the old scene.
    engine::DontDestroyOnLoad(root);

    auto* fade = root->AddComponent<SceneFadeOverlay>();
    fade->scene = scene;
    fade->image = engine::Ref<engine::Image>(image);
    s.fade = engine::Ref<SceneFadeOverlay>(fade);
    // Started last, since Run reads scene and image, and isChangingScene finds the fade through
    // s.fade.
    fade->Begin();
    return true;
}

}  // namespace grovekeep
