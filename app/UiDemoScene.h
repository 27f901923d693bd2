#pragma once
// The UI demo scene: a picture, a raw image, Russian and Ukrainian text, a grid of letter
// tiles and a box that can be dragged with the mouse or a finger.
namespace engine {
class Scene;
}

namespace grovekeep {

void BuildUiDemoScene(engine::Scene& scene);

}  // namespace grovekeep
