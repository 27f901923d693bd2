/*
 * Runs a loading screen as one routine: fade in, hold, load by name, fade out, remove. A
 * process-wide reference names the instance at work; LoadScene claims it and Run releases it at
 * the end. An instance that finds another one there removes itself without loading.
 */
#include "game/scenes/LoadSceneFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace grovekeep {

namespace {

engine::Ref<LoadSceneFade>& Running() {
    static engine::Ref<LoadSceneFade> running = engine::Ref<LoadSceneFade>{};
    return running;
}

const engine::ProcessStateEntry kReset{"LoadSceneFade", engine::ProcessLayer::Game,
                                       [] { Running() = {}; }};

}  // namespace

bool LoadSceneFade::running() {
    return static_cast<bool>(Running());
}

void LoadSceneFade::Start() {
    LoadScene();
}

void LoadSceneFade::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void LoadSceneFade::LoadScene() {
    // Only a different instance is refused; the one already registered passes this test.
    if (Running() && Running().get() != this) {
        engine::Log::Warning("LoadSceneFade: '{}' refused, another scene is loading", scene);
        engine::Destroy(canvasToDelete ? canvasToDelete.get() : gameObject());
        return;
    }
    Running() = engine::Ref<LoadSceneFade>(this);
    SetAlpha(0);
    // Keeps the loading screen through the load, so that it can fade out over the new scene.
    if (canvasToDelete) engine::DontDestroyOnLoad(canvasToDelete.get());
    StartRoutine(Run());
}

engine::Routine LoadSceneFade::Run() {
    // With a duration of 0 neither loop runs, but the hold below still applies.
    for (float t = 0; t < duration; t += engine::Time::unscaledDeltaTime()) {
        SetAlpha(duration > 0 ? t / duration : 1);
        co_await engine::EndOfFrame();
    }
    // The loop ends before reaching 1, so full opacity is set here, ahead of the hold and the
    // load.
    SetAlpha(1);
    co_await engine::Seconds(kHoldSeconds);
    engine::Log::Info("LoadSceneFade: {}", scene);
    engine::SceneManager::LoadScene(scene);
    co_await engine::NextFrame();
    for (float t = 0; t < duration; t += engine::Time::unscaledDeltaTime()) {
        SetAlpha(duration > 0 ? 1 - t / duration : 0);
        co_await engine::EndOfFrame();
    }
    SetAlpha(0);
    co_await engine::NextFrame();
    // Released before the destroy call, so running() is false from here on.
    Running() = {};
    engine::Destroy(canvasToDelete ? canvasToDelete.get() : gameObject());
}

}  // namespace grovekeep
