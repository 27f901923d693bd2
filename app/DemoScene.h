#pragma once
// A small engine demo scene: a spinning object driven by a behaviour, a routine and a
// delayed call, each logging what it does.
namespace engine {
class Scene;
}

namespace grovekeep {

void BuildDemoScene(engine::Scene& scene);

}  // namespace grovekeep
