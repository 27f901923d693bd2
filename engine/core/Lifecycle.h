#pragma once
// Lifecycle (engine internal): the one place where objects are attached, activated,
// re-parented, moved between scenes and destroyed, and where the registry of behaviours
// that the frame walks lives.
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Scene;
class Transform;

namespace detail {

class Lifecycle {
public:
    static int NextInstanceId();

    // Behaviours in creation order; destroyed ones leave nullptr holes until Compact().
    static const std::vector<Behaviour*>& behaviours();
    static void Register(Behaviour* b);
    static void Unregister(Behaviour* b);
    // Drops the holes (only between walks).
    static void Compact();
    // Brackets a walk over behaviours(): while one is open nothing is erased.
    struct Walk {
        Walk();
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    };

    // A component was pushed onto its object: Awake / OnEnable when the object is active.
    static void Attached(Component* c);
    static void SetActive(GameObject* go, bool active);
    static void SetEnabled(Behaviour* b, bool enabled);
    // Moves t under parent (or to the roots), moving scenes when needed.
    static void Reparent(Transform* t, Transform* parent);
    // After a reparent: activeInHierarchy may change; OnTransformParentChanged.
    static void NotifyParentChanged(GameObject* go);
    // The list of root transforms of go's scene.
    static std::vector<Transform*>& RootList(GameObject* go);
    // Moves a root object and its subtree to another scene.
    static void MoveToScene(GameObject* root, Scene& scene);

    static void RequestDestroy(Object* obj, float delay);
    static void DestroyNow(Object* obj);
    // Step 7: due delayed destroys, then every marked object.
    static void ProcessDestroyQueue();
    // Frames on change: whether marked objects wait for step 7, and the game time of the
    // earliest delayed destroy (+inf for none).
    static bool destroyPending();
    static double nextDelayedDestroy();
    // Destroys every object of scene (callbacks run).
    static void DestroyAllIn(Scene& scene);
    // Walks go and its children depth-first (pre-order).
    static void CollectSubtree(GameObject* go, std::vector<GameObject*>& out,
                               bool includeInactive = true);

    static void Reset();

private:
    static void DestroyObjectNow(GameObject* go);
    static void DestroyComponentNow(Component* c);
    static void UpdateActive(GameObject* go, bool parentActive);
    static void Activate(Behaviour* b);
    static void Deactivate(Behaviour* b);
    static void Disable(Behaviour* b);
};

}  // namespace detail
}  // namespace engine
