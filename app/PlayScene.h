#pragma once
// The play scene: the cards of the current level as a strip of three pages turned with a
// rotating cube, by swipes, the next and previous buttons or the arrow keys, up to the exam
// invitation on the last page.

#include <optional>

#include "engine/core/Ref.h"
#include "game/scenes/AppScenes.h"

namespace engine {
class Scene;
}

namespace grovekeep {

struct CommandLineOptions;
class LevelController;
class MyPageController;
class PlayAutoplay;

struct PlaySceneOptions {
    bool autoplay = false;      // an automated child plays the whole level
    bool opensTheGame = false;  // the first scene of the run (--level): start-up services too
};

// What tests and tools reach in a built play scene.
struct PlaySceneHandles {
    engine::Ref<MyPageController> controller;
    engine::Ref<LevelController> levelController;
    engine::Ref<PlayAutoplay> autoplay;
};

// The scene's name and build index.
inline constexpr std::string_view kPlaySceneName = AppSceneName(AppScenes::Scene_Play);
inline constexpr int kPlaySceneIndex = static_cast<int>(AppScenes::Scene_Play);

// Builds the play scene for LevelController::CurrentLevel into `scene`.
PlaySceneHandles BuildPlayScene(engine::Scene& scene, const PlaySceneOptions& options = {});
// Registers the play scene under its name and index with these options.
void RegisterPlayScene(const PlaySceneOptions& options = {});
// For --level N: the run's language and settings, the current level N - 1 (as the menu
// sets it; the scene refuses a level that does not exist), the play scene registered with
// the command line's options and loaded.
void OpenPlayScene(const CommandLineOptions& options);

}  // namespace grovekeep
