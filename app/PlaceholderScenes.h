#pragma once
// A stand-in for the play scene until its own builder replaces it: it shows its name and
// the current level, and goes back to the menu through the colour fade (its button, or the
// back key).

namespace engine {
class Scene;
}

namespace grovekeep {

void BuildPlaceholderPlayScene(engine::Scene& scene);

}  // namespace grovekeep
