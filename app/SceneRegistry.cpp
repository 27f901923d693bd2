#include "app/SceneRegistry.h"

#include "app/DemoScene.h"
#include "app/UiDemoScene.h"
#include "engine/core/SceneManager.h"

namespace grovekeep {

void RegisterScenes() {
    // Until the game's scenes exist, the engine demo scene starts.
    engine::SceneManager::Register(0, "UiDemo", BuildUiDemoScene);
    engine::SceneManager::Register(1, "Demo", BuildDemoScene);
}

}  // namespace grovekeep
