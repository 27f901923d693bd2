// grovekeep: parses the command line, sets the engine up and runs the start scene.
#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>

#include "app/CardScene.h"
#include "app/CommandLine.h"
#include "app/ExamScene.h"
#include "app/PlayScene.h"
#include "app/SceneRegistry.h"
#include "app/StartupServices.h"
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
#include "engine/platform/DisplayLoss.h"
#include "engine/platform/Product.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Font.h"
#include "engine/render/PicturePrefetch.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Systems.h"
#include "game/study/LevelController.h"

namespace {

void OnSignal(int) {
    engine::Engine::RequestQuit();
}

int Run(const grovekeep::CommandLineOptions& options) {
    using namespace engine;
    if (!options.logFile.empty() && !Log::SetFile(options.logFile)) {
        Log::Error("cannot open log file '{}'", options.logFile);
        return 1;
    }
    Application::SetHeadless(options.headless);
    if (!options.systemLanguage.empty())
        Application::SetSystemLanguageOverride(options.systemLanguage);
    if (!options.prefsFile.empty()) PlayerPrefs::SetPath(options.prefsFile);
    // Someone else's file in its place (a mistyped --prefs ~/.bashrc) is refused before
    // anything runs: it is neither moved nor written.
    if (const std::string why = PlayerPrefs::refusal(); !why.empty()) {
        Log::Error(
            "Grovekeep: '{}' is not a preferences file ({}); it is left untouched. Give "
            "--prefs a new file or one Grovekeep wrote",
            PlayerPrefs::path().string(), why);
        return 1;
    }
    grovekeep::ConfigureServices(options);
    std::optional<std::filesystem::path> dataDir;
    if (!options.dataDir.empty()) {
        dataDir = options.dataDir;
        std::error_code ec;
        if (!std::filesystem::is_directory(*dataDir, ec)) {
            Log::Error("--data-dir '{}' is not a folder; give the folder of a content pack",
                       options.dataDir);
            return 1;
        }
    }
    Resources::SetRoot(ChooseAssetRoot(DefaultAssetRootCandidates(dataDir, ProgramFolder())));
    // The menu's pictures decode on other cores while the window opens.
    if (grovekeep::StartsOnTheMenu(options))
        PicturePrefetch::Start({Resources::root() / "Sprites", Resources::root() / "MenuIcons",
                                Resources::root() / "Sprites" / "RU",
                                Resources::root() / "Sprites" / "UK"});
    Random::InitState(options.seed ? *options.seed : std::random_device{}());
    if (options.headless)
        Time::UseClock(std::make_shared<ManualClock>());
    else
        Time::UseClock(std::make_shared<RealClock>());
    std::unique_ptr<RenderBackend> backend;
    if (options.headless) {
        int width = options.width > 0 ? options.width : 1920;
        int height = options.height > 0 ? options.height : 1080;
        if (grovekeep::ClampToPlayableSize(width, height))
            Log::Warning(
                "--size {}x{}: each side is at least {} pixels, the smallest at which a "
                "card is playable; the screen is {}x{}",
                options.width, options.height, grovekeep::kMinimumSide, width, height);
        backend = RenderBackend::CreateHeadless(width, height);
    } else {
        WindowOptions window;
        if (options.width > 0) window.width = options.width;
        if (options.height > 0) window.height = options.height;
        if (grovekeep::ClampToPlayableSize(window.width, window.height))
            Log::Warning(
                "--size {}x{}: each side is at least {} pixels, the smallest at which a "
                "card is playable; the window is {}x{}",
                options.width, options.height, grovekeep::kMinimumSide, window.width,
                window.height);
        window.minWidth = grovekeep::kMinimumSide;
        window.minHeight = grovekeep::kMinimumSide;
        window.fullscreen = options.fullscreen;
        window.iconFile = Resources::root() / "Icons" / "grovekeep-128.png";  // the desktop's too
        backend = RenderBackend::CreateWindow(window);
        if (!backend) {
            Log::Error(
                "Grovekeep cannot open its window; without a display (over ssh, say) "
                "run it with --headless");
            return 1;
        }
    }
    if (!backend) return 1;
    // Headless runs keep the recording backend: nothing sounds, the timeline is exact. Without
    // a sound device the game plays silently (the mixer says so once). The device opens
    // beside the first frames, after the window.
    if (!options.headless) Audio::OpenMixerInBackground(options.mute);
    auto render = Systems::Install(std::move(backend));
    Font::SetDefaultSearchPath(Resources::root() / "Fonts");
    if (!options.screenshot.empty())
        render->RequestScreenshot(options.screenshot, options.screenshotFrame, true);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    Log::Info("Grovekeep {} ({}), assets in '{}'", Application::version(),
              options.headless ? "headless" : "window", Resources::root().string());

    grovekeep::RegisterScenes(options);
    if (!options.card.empty()) {
        if (!grovekeep::RegisterCardScene(options)) return 1;
        SceneManager::LoadScene(grovekeep::kCardSceneName);
    } else if (options.level) {
        grovekeep::OpenPlayScene(options);
    } else if (options.exam > 0) {
        // Level N of the menu is level index N - 1; one that does not exist is refused by
        // the exam scene, which then gives its default level.
        grovekeep::LevelController::CurrentLevel = options.exam - 1;
        SceneManager::LoadScene(grovekeep::kExamSceneName);
    } else if (options.demo) {
        SceneManager::LoadScene(grovekeep::kDemoSceneName);
    } else {
        SceneManager::LoadScene(0);  // the level menu
    }
    SceneManager::ApplyPendingLoad();

    if (options.frames >= 0) {
        Engine::RunFrames(options.frames);
    } else {
        Engine::Run();
    }
    Engine::Shutdown();
    Log::Info("Grovekeep: exit after {} frames", Time::frameCount());
    const bool screenshotFailed = !options.screenshot.empty() && !render->screenshotSucceeded();
    if (screenshotFailed) Log::Error("screenshot '{}' was not written", options.screenshot);
    // The renderer goes before static destruction takes SDL down.
    Engine::RemoveSystem(render);
    render.reset();
    if (DisplayLoss::reported()) return DisplayLoss::kExitStatus;
    return screenshotFailed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures and their copies are big buffers made and freed as cards come and go: kept
    // outside the heap, a freed one goes back to the system at once instead of staying in
    // a heap that only grows (glibc raises its threshold past them otherwise).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // Who the program is, before anything names a folder, opens the window or draws a text.
    engine::Product::Set({
        .name = "Grovekeep",
        .folder = "grovekeep",
        .appId = GROVEKEEP_APP_ID,  // the build's, as the installed desktop files are named
        .defaultFontFile = "Andika-Regular.ttf",  // full Cyrillic incl. Ґ Є І Ї
        .systemFontFile = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
    });
    grovekeep::CommandLineOptions options;
    auto parsed = grovekeep::ParseCommandLine(argc, argv, options);
    if (!parsed.run) return parsed.exitCode;
    // A broken set-up (a missing or corrupt content file, ...) ends with its reason, not an
    // abort. Nothing is saved: the state it broke in is not worth keeping.
    try {
        return Run(options);
    } catch (const std::exception& e) {
        engine::Log::Error("Grovekeep cannot go on: {}", e.what());
        std::fflush(stderr);
        std::_Exit(1);
    }
}
