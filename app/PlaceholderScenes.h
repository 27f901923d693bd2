#pragma once
// Stand-ins for the play and exam scenes until their own builders replace them: each shows
// its name and the current level, and goes back to the menu through the colour fade (its
// button, or the back key).

namespace engine {
class Scene;
}

namespace grovekeep {

void BuildPlaceholderPlayScene(engine::Scene& scene);
void BuildPlaceholderExamScene(engine::Scene& scene);

}  // namespace grovekeep
