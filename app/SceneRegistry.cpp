/*
 * Fills the engine's scene table from the command line: the options a game scene needs are copied
 * into a small struct, and its builder lambda captures that struct by value, so a later load does
 * not depend on the options still being in reach.
 */
#include "app/SceneRegistry.h"

#include <string>

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/ExamScene.h"
#include "app/MenuScene.h"
#include "app/PlayScene.h"
#include "app/UiDemoScene.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/AppScenes.h"

namespace grovekeep {

namespace {

void Register(AppScenes scene, engine::SceneManager::Builder builder) {
    engine::SceneManager::Register(static_cast<int>(scene), std::string(AppSceneName(scene)),
                                   std::move(builder));
}

}  // namespace

void RegisterScenes(const CommandLineOptions& options) {
    const MenuSceneOptions menu{.autoplay = options.autoplay,
                                .autoplayLevels = MenuAutoplayLevels(options),
                                .popup = options.popup,
                                .debugPositions = options.debugPositions};
    Register(AppScenes::Scene_Main, [menu](engine::Scene& scene) { BuildMenuScene(scene, menu); });
    const PlaySceneOptions play{.autoplay = options.autoplay};
    Register(AppScenes::Scene_Play, [play](engine::Scene& scene) { BuildPlayScene(scene, play); });
    const ExamSceneOptions exam{.autoplay = options.autoplay};
    Register(AppScenes::Scene_Exam, [exam](engine::Scene& scene) { BuildExamScene(scene, exam); });
    // The demo scenes are numbered by hand, after the 0 to 2 of the enum's scenes; a new AppScenes
    // value of 3 would ask for the same index.
    engine::SceneManager::Register(3, kDemoSceneName, BuildUiDemoScene);
    engine::SceneManager::Register(4, "Demo", BuildDemoScene);
}

}  // namespace grovekeep
