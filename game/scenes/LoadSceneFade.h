#pragma once
// A loading screen that changes to a scene by name: it starts by itself, fades its canvas
// group in over `duration`, waits 0.8 s, loads `scene`, fades out over the new scene and
// then removes the loading screen (canvasToDelete, kept alive across the load). Only one
// runs at a time: a second one started meanwhile removes its own loading screen at once.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace grovekeep {

class LoadSceneFade : public engine::Behaviour {
public:
    static constexpr float kHoldSeconds = 0.8f;

    void Start() override;
    // Runs the fade (Start calls it).
    void LoadScene();
    // A LoadSceneFade is running.
    static bool running();

    std::string scene = "<Insert scene name>";
    float duration = 1;
    engine::Ref<engine::GameObject> canvasToDelete;
    engine::Ref<engine::CanvasGroup> canvasGroup;

private:
    engine::Routine Run();
    void SetAlpha(float alpha);
};

}  // namespace grovekeep
