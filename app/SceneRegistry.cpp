#include "app/SceneRegistry.h"

#include <string>

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/ExamScene.h"
#include "app/MenuScene.h"
#include "app/PlaceholderScenes.h"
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
                                .popup = options.popup,
                                .debugPositions = options.debugPositions};
    Register(AppScenes::Scene_Main, [menu](engine::Scene& scene) { BuildMenuScene(scene, menu); });
    Register(AppScenes::Scene_Play, BuildPlaceholderPlayScene);
    const ExamSceneOptions exam{.autoplay = options.autoplay};
    Register(AppScenes::Scene_Exam, [exam](engine::Scene& scene) { BuildExamScene(scene, exam); });
    engine::SceneManager::Register(3, kDemoSceneName, BuildUiDemoScene);
    engine::SceneManager::Register(4, "Demo", BuildDemoScene);
}

}  // namespace grovekeep
