#pragma once
// The build's scene list: every scene with its build index, name and builder.
namespace grovekeep {

// Registers every scene of the game with engine::SceneManager. Index 0 is the start scene.
void RegisterScenes();

}  // namespace grovekeep
