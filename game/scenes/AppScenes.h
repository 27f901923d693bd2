#pragma once
// The game's scenes; each value is also the scene's build index.

#include <string_view>

namespace grovekeep {

enum class AppScenes {
    Scene_Main = 0,  // the level menu, the first scene
    Scene_Play = 1,  // the study pages of one level
    Scene_Exam = 2,  // the exam of one level
};

// The registered name of a scene ("Scene_Main", ...); "" for a value outside the list.
constexpr std::string_view AppSceneName(AppScenes scene) {
    switch (scene) {
        case AppScenes::Scene_Main:
            return "Scene_Main";
        case AppScenes::Scene_Play:
            return "Scene_Play";
        case AppScenes::Scene_Exam:
            return "Scene_Exam";
    }
    return "";
}

}  // namespace grovekeep
