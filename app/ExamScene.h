#pragma once
// The exam scene: the landscape behind, four pictures a question flying into the quarters,
// the word in the dock, and after the last question the stars and the rabbit's finale,
// which returns to the menu; after a good exam the like-question may come up first.

#include <string_view>

#include "engine/core/Ref.h"
#include "game/scenes/AppScenes.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace grovekeep {

class DockLetterController;
class ExamAutoplay;
class ExamBackgroundLoader;
class ExamCardPlayer;
class ExamSetStarCount;
class FinishExamShowQuestion;
class RabbitPlaySoundAndExit;
class StartExam;

struct ExamSceneOptions {
    bool autoplay = false;                          // an automated child answers
    AppScenes finaleScene = AppScenes::Scene_Main;  // where the rabbit's finale leads
};

// What tests and tools reach in a built exam scene.
struct ExamSceneHandles {
    engine::Ref<ExamCardPlayer> player;
    engine::Ref<StartExam> start;
    engine::Ref<DockLetterController> dock;
    engine::Ref<ExamSetStarCount> stars;
    engine::Ref<RabbitPlaySoundAndExit> rabbit;
    engine::Ref<ExamBackgroundLoader> background;
    engine::Ref<ExamAutoplay> autoplay;
    engine::Ref<engine::Camera> camera;
    engine::Ref<FinishExamShowQuestion> likeQuestion;
};

// The scene's name for SceneManager.
inline constexpr std::string_view kExamSceneName = AppSceneName(AppScenes::Scene_Exam);

// Builds the exam of the shared current level into `scene`.
ExamSceneHandles BuildExamScene(engine::Scene& scene, const ExamSceneOptions& options);

}  // namespace grovekeep
