#pragma once
// Scene: owns its GameObjects. Made and destroyed by SceneManager; the persistent scene
// ("DontDestroyOnLoad") holds the objects that survive scene loads.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
namespace detail {
class Lifecycle;
}

class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Index it was registered under (-1 for the untitled and the persistent scene).
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }
    // Number of objects in the scene, children included.
    size_t objectCount() const { return owned_.size(); }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class detail::Lifecycle;
    Scene(std::string name, int buildIndex);
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<Transform*> roots_;  // sibling order of the root objects
};

}  // namespace engine
