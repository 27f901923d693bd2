/*
 * Keeps the process-wide scene state: registrations by build index, an active scene, a persistent
 * scene and at most one pending load. LoadScene only checks the request and stores its index;
 * ApplyPendingLoad later tears down the active scene and builds the next. GetActiveScene and
 * persistentScene create their scene when there is none, so merely asking for one can change the
 * state.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {

struct Registration {
    std::string name;
    SceneManager::Builder builder;
};

struct SceneState {
    std::map<int, Registration> registered;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::optional<int> pending;
};

// Never destroyed: objects still alive at exit must not outlive the state they unregister from.
SceneState& S() {
    static SceneState* state = new SceneState();
    return *state;
}

// Drops the request, the registrations and the event listeners, but not the scenes themselves;
// DestroyAllScenes does that.
ProcessStateEntry g_reset{"SceneManager", ProcessLayer::Core, [] {
                              S().pending.reset();
                              S().registered.clear();
                              SceneManager::sceneLoaded.Clear();
                              SceneManager::sceneUnloading.Clear();
                          }};

}  // namespace

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    S().registered[buildIndex] = {std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int buildIndex) {
    if (!S().registered.count(buildIndex)) {
        Log::Error("SceneManager.LoadScene: no scene with build index {}", buildIndex);
        return;
    }
    // A later request replaces an earlier one: LoadScene(1) followed by LoadScene(2) in the same
    // frame loads only scene 2.
    S().pending = buildIndex;
}

void SceneManager::LoadScene(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("SceneManager.LoadScene: no scene named '{}'", name);
        return;
    }
    S().pending = index;
}

int SceneManager::BuildIndexOf(std::string_view name) {
    // The map is ordered, so when several scenes share a name the lowest build index wins.
    for (const auto& [index, reg] : S().registered)
        if (reg.name == name) return index;
    return -1;
}

bool SceneManager::loadPending() {
    return S().pending.has_value();
}

void SceneManager::ApplyPendingLoad() {
    auto& s = S();
    if (!s.pending) return;
    int index = *s.pending;
    // Cleared before any callback runs, so a LoadScene made by a handler or the builder is kept
    // for the next call.
    s.pending.reset();
    if (s.active) {
        Scene& old = *s.active;
        sceneUnloading.Raise(old);
        // Loops over a copy, so a system may add or remove systems in its callback.
        for (const auto& system : std::vector(Engine::systems())) system->OnSceneUnloading(old);
        // The old scene is still the active one while its objects go, so GetActiveScene called
        // from their callbacks returns it and doesn't make an "Untitled" one.
        detail::Lifecycle::DestroyAllIn(old);
        old.loaded_ = false;
        s.active.reset();
    }
    // Looked up only now, after the callbacks, so a builder registered since the request is the
    // one used. If the registration has gone, no scene is active afterwards.
    auto it = s.registered.find(index);
    if (it == s.registered.end()) return;
    // Made active before its builder runs, so that objects built as roots of the active scene land
    // in it. isLoaded() stays false until the builder returns.
    s.active.reset(new Scene(it->second.name, index));
    Scene& scene = *s.active;
    if (it->second.builder) {
        auto builder = it->second.builder;  // a builder may re-register scenes
        builder(scene);
    }
    scene.loaded_ = true;
    Log::Info("Scene '{}' loaded", scene.name());
    sceneLoaded.Raise(scene);
}

// The scene in slot, made empty and loaded under name when there is none.
Scene& SceneManager::Ensure(std::unique_ptr<Scene>& slot, const char* name) {
    if (!slot) {
        slot.reset(new Scene(name, -1));
        slot->loaded_ = true;
    }
    return *slot;
}

Scene& SceneManager::GetActiveScene() {
    return Ensure(S().active, "Untitled");
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(S().registered.size());
}

Scene& SceneManager::persistentScene() {
    return Ensure(S().persistent, "DontDestroyOnLoad");
}

std::vector<Scene*> SceneManager::loadedScenes() {
    // Reads the slots directly, so listing the scenes doesn't create one.
    std::vector<Scene*> out;
    if (S().active) out.push_back(S().active.get());
    if (S().persistent) out.push_back(S().persistent.get());
    return out;
}

void SceneManager::DestroyAllScenes() {
    auto& s = S();
    s.pending.reset();
    // Both scenes are emptied before either is freed, so callbacks of the dying objects can still
    // reach both.
    if (s.active) detail::Lifecycle::DestroyAllIn(*s.active);
    if (s.persistent) detail::Lifecycle::DestroyAllIn(*s.persistent);
    s.active.reset();
    s.persistent.reset();
}

void DontDestroyOnLoad(Object* object) {
    // Takes an object or one of its components; null or another kind of Object is ignored without
    // a message.
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    if (!go) return;
    if (go->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects ('{}' has a parent)",
                     go->name());
        return;
    }
    detail::Lifecycle::MoveToScene(go, SceneManager::persistentScene());
}

}  // namespace engine
