#pragma once
// The build's scene list: every scene with its build index, name and builder.
namespace grovekeep {

struct CommandLineOptions;

// Registers every scene of the game with engine::SceneManager: the menu "Scene_Main" (index
// 0, the start), "Scene_Play" (1) and "Scene_Exam" (2), then the engine's demo scenes
// ("UiDemo", "Demo") that --demo starts.
void RegisterScenes(const CommandLineOptions& options);

// The scene --demo starts.
inline constexpr const char* kDemoSceneName = "UiDemo";

}  // namespace grovekeep
