// grovekeep: parses the command line, sets the engine up and runs the start scene.
#include <csignal>
#include <memory>
#include <optional>
#include <random>

#include "app/CardScene.h"
#include "app/CommandLine.h"
#include "app/SceneRegistry.h"
#include "engine/assets/AssetRoot.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"

namespace {

void OnSignal(int) {
    engine::Engine::RequestQuit();
}

}  // namespace

int main(int argc, char** argv) {
    grovekeep::CommandLineOptions options;
    auto parsed = grovekeep::ParseCommandLine(argc, argv, options);
    if (!parsed.run) return parsed.exitCode;

    using namespace engine;
    if (!options.logFile.empty() && !Log::SetFile(options.logFile)) {
        Log::Error("cannot open log file '{}'", options.logFile);
        return 1;
    }
    Application::SetHeadless(options.headless);
    if (!options.systemLanguage.empty())
        Application::SetSystemLanguageOverride(options.systemLanguage);
    if (!options.prefsFile.empty()) PlayerPrefs::SetPath(options.prefsFile);
    std::optional<std::filesystem::path> dataDir;
    if (!options.dataDir.empty()) dataDir = options.dataDir;
    Resources::SetRoot(ChooseAssetRoot(DefaultAssetRootCandidates(dataDir)));
    Random::InitState(options.seed ? *options.seed : std::random_device{}());
    if (options.headless)
        Time::UseClock(std::make_shared<ManualClock>());
    else
        Time::UseClock(std::make_shared<RealClock>());
    // Headless runs keep the recording backend: nothing sounds, the timeline is exact.
    if (!options.headless && !Audio::UseMixer(options.mute))
        Log::Warning("audio: no sound device, playing silently");
    std::unique_ptr<RenderBackend> backend;
    if (options.headless) {
        backend = RenderBackend::CreateHeadless(options.width > 0 ? options.width : 1920,
                                                options.height > 0 ? options.height : 1080);
    } else {
        WindowOptions window;
        if (options.width > 0) window.width = options.width;
        if (options.height > 0) window.height = options.height;
        window.fullscreen = options.fullscreen;
        backend = RenderBackend::CreateWindow(window);
    }
    if (!backend) return 1;
    auto render = RenderSystem::Install(std::move(backend));
    Font::SetDefaultSearchPath(Resources::root() / "Fonts");
    if (!options.screenshot.empty())
        render->RequestScreenshot(options.screenshot, options.screenshotFrame, true);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    Log::Info("Grovekeep {} ({}), assets in '{}'", Application::version(),
              options.headless ? "headless" : "window", Resources::root().string());

    grovekeep::RegisterScenes();
    if (!options.card.empty()) {
        if (!grovekeep::RegisterCardScene(options)) return 1;
        SceneManager::LoadScene(grovekeep::kCardSceneName);
    } else {
        SceneManager::LoadScene(0);
    }
    SceneManager::ApplyPendingLoad();

    if (options.frames >= 0) {
        Engine::RunFrames(options.frames);
    } else {
        while (!Engine::quitRequested()) Engine::Step();
    }
    Engine::Shutdown();
    Log::Info("Grovekeep: exit after {} frames", Time::frameCount());
    const bool screenshotFailed = !options.screenshot.empty() && !render->screenshotSucceeded();
    if (screenshotFailed) Log::Error("screenshot '{}' was not written", options.screenshot);
    // The renderer goes before static destruction takes SDL down.
    Engine::RemoveSystem(render);
    render.reset();
    return screenshotFailed ? 1 : 0;
}
