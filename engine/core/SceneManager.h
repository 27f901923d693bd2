#pragma once
// SceneManager: scenes are registered by build index and name with a builder function.
// LoadScene takes effect at the end of the frame (step 7): sceneUnloading is raised, the
// old scene's objects are destroyed (OnDisable/OnDestroy), then the new scene is made
// active, its builder runs and sceneLoaded is raised. Objects moved to the persistent
// scene by DontDestroyOnLoad survive.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class Object;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Registers (or replaces) a scene. ProcessState::ResetAll clears the list (builders often
    // capture state of their run); the app registers its scenes at start.
    static void Register(int buildIndex, std::string name, Builder builder);
    // Requests a load at the end of this frame; an unknown scene is refused with an error.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    // Performs a requested load now: the engine calls it at the end of a frame; the app
    // calls it once before the first frame so that the start scene exists in frame 1.
    static void ApplyPendingLoad();
    static bool loadPending();
    // The active scene; an empty "Untitled" scene when none is loaded yet.
    static Scene& GetActiveScene();
    static int sceneCountInBuildSettings();
    // Build index of a registered name, or -1.
    static int BuildIndexOf(std::string_view name);
    // The scene holding DontDestroyOnLoad objects.
    static Scene& persistentScene();
    // Every loaded scene: the active one first, the persistent one last (if it exists).
    static std::vector<Scene*> loadedScenes();

    static inline Event<Scene&> sceneLoaded;
    static inline Event<Scene&> sceneUnloading;

    // ProcessState: destroys every scene (the persistent one too) with their objects.
    static void DestroyAllScenes();

private:
    static Scene& Ensure(std::unique_ptr<Scene>& slot, const char* name);
};

// Moves a root object (or a component's root object) to the persistent scene.
void DontDestroyOnLoad(Object* object);

}  // namespace engine
