/*
 * Drives the callbacks of behaviours and the life of objects: registration, activation,
 * reparenting and destruction. Attaching registers a behaviour and, on an active object, runs
 * Activate; later changes of activity spread down the hierarchy through UpdateActive. Destroy
 * requests wait in shared queues until ProcessDestroyQueue, which ends in the same teardown as
 * DestroyNow. Callbacks can change the hierarchy, so flags are set before the call and targets are
 * held as Refs and checked again. The registry, queues and id counter live in one process-wide
 * state that Reset empties after the scenes are gone.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine::detail {

namespace {

constexpr size_t kNoSlot = std::numeric_limits<size_t>::max();

struct DelayedDestroy {
    Ref<Object> target;
    double due;
};

struct LifecycleState {
    int nextId = 1;
    std::vector<Behaviour*> behaviours;
    // Null entries in behaviours: Unregister leaves a gap instead of shifting the list, so other
    // slots and running walks stay valid.
    size_t holes = 0;
    int walkDepth = 0;
    std::vector<Ref<Object>> pending;
    std::vector<DelayedDestroy> delayed;
};

// Never destroyed: objects still alive at exit must not outlive the state they unregister from.
LifecycleState& S() {
    static LifecycleState* state = new LifecycleState();
    return *state;
}

ProcessStateEntry g_reset{"Lifecycle", ProcessLayer::Core, [] { Lifecycle::Reset(); }};

std::vector<Ref<Behaviour>> BehavioursOf(GameObject* go) {
    std::vector<Ref<Behaviour>> out;
    for (const auto& c : go->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
    return out;
}

}  // namespace

int Lifecycle::NextInstanceId() {
    return S().nextId++;
}

const std::vector<Behaviour*>& Lifecycle::behaviours() {
    return S().behaviours;
}

void Lifecycle::Register(Behaviour* b) {
    b->registrySlot_ = S().behaviours.size();
    S().behaviours.push_back(b);
}

void Lifecycle::Unregister(Behaviour* b) {
    auto& s = S();
    if (b->registrySlot_ == kNoSlot || b->registrySlot_ >= s.behaviours.size() ||
        s.behaviours[b->registrySlot_] != b)
        return;
    s.behaviours[b->registrySlot_] = nullptr;
    b->registrySlot_ = kNoSlot;
    ++s.holes;
    // Compacts only when gaps are many and more than half the list: 70 gaps in 130 entries
    // compact, 70 in 150 wait.
    if (s.walkDepth == 0 && s.holes > 64 && s.holes * 2 > s.behaviours.size()) Compact();
}

void Lifecycle::Compact() {
    auto& s = S();
    assert(s.walkDepth == 0 &&
           "Lifecycle::Compact: the behaviour list must not shrink during a walk");
    if (s.holes == 0) return;
    s.behaviours.erase(std::remove(s.behaviours.begin(), s.behaviours.end(), nullptr),
                       s.behaviours.end());
    for (size_t i = 0; i < s.behaviours.size(); ++i) s.behaviours[i]->registrySlot_ = i;
    s.holes = 0;
}

Lifecycle::Walk::Walk() {
    ++S().walkDepth;
}
Lifecycle::Walk::~Walk() {
    --S().walkDepth;
}

void Lifecycle::Activate(Behaviour* b) {
    if (!b->awoken_) {
        // Set before the call so that a nested Activate from inside Awake does not run it again.
        // Awake also runs for a disabled behaviour; only OnEnable depends on enabled_.
        b->awoken_ = true;
        b->Awake();
    }
    // Read after Awake, which may have disabled the behaviour or deactivated its object.
    if (b->enabled_ && !b->enableCalled_ && b->gameObject()->activeInHierarchy() &&
        !b->gameObject()->tearingDown_) {
        b->enableCalled_ = true;
        b->OnEnable();
    }
}

void Lifecycle::Disable(Behaviour* b) {
    if (b->enableCalled_) {
        b->enableCalled_ = false;
        b->OnDisable();
    }
}

// Routines stop when the object goes inactive; SetEnabled(false) calls Disable alone, so it does
// not stop them.
void Lifecycle::Deactivate(Behaviour* b) {
    b->StopAllRoutines();
    Disable(b);
}

void Lifecycle::Attached(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    Register(b);
    if (c->gameObject()->activeInHierarchy()) Activate(b);
}

void Lifecycle::UpdateActive(GameObject* go, bool parentActive) {
    bool now = parentActive && go->activeSelf_;
    // An unchanged state ends the descent: everything below depends on it, so nothing there
    // changes either.
    if (now == go->activeInHierarchy_) return;
    // Must be set before the callbacks, because Activate calls OnEnable only when the object
    // already reads as active.
    go->activeInHierarchy_ = now;
    for (auto& ref : BehavioursOf(go)) {
        if (Behaviour* b = ref.get()) now ? Activate(b) : Deactivate(b);
    }
    std::vector<Ref<Transform>> children(go->transform_->children_.begin(),
                                         go->transform_->children_.end());
    // Passes the flag as it is now, not the value computed above, since a callback may have
    // switched this object again.
    for (auto& child : children)
        if (Transform* t = child.get()) UpdateActive(t->gameObject(), go->activeInHierarchy_);
}

void Lifecycle::SetActive(GameObject* go, bool active) {
    if (go->activeSelf_ == active || go->tearingDown_) return;
    go->activeSelf_ = active;
    Transform* parent = go->transform_->parent_;
    // Below an inactive parent only activeSelf_ changes, and no callback runs until the parent's
    // own state changes.
    UpdateActive(go, parent ? parent->gameObject()->activeInHierarchy_ : true);
}

void Lifecycle::SetEnabled(Behaviour* b, bool enabled) {
    if (b->enabled_ == enabled) return;
    b->enabled_ = enabled;
    GameObject* go = b->gameObject();
    if (!go || !go->activeInHierarchy_) return;
    if (enabled)
        Activate(b);
    else
        Disable(b);
}

std::vector<Transform*>& Lifecycle::RootList(GameObject* go) {
    return go->scene_->roots_;
}

// Moves the links only; NotifyParentChanged brings activity and callbacks up to date. The new
// parent must not lie inside t's own subtree, or CollectSubtree would recurse without end.
void Lifecycle::Reparent(Transform* t, Transform* parent) {
    GameObject* go = t->gameObject();
    auto& siblings = t->SiblingList();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
    t->parent_ = parent;
    if (parent) {
        parent->children_.push_back(t);
        Scene* target = parent->gameObject()->scene_;
        if (target != go->scene_) {
            std::vector<GameObject*> subtree;
            CollectSubtree(go, subtree);
            for (GameObject* g : subtree) target->Adopt(g->scene_->Release(g));
        }
    } else {
        go->scene_->roots_.push_back(t);
    }
}

void Lifecycle::MoveToScene(GameObject* root, Scene& scene) {
    if (root->scene_ == &scene) return;
    assert(!root->transform_->parent_ && "MoveToScene: only root objects move");
    auto& roots = root->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), root->transform_), roots.end());
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* g : subtree) scene.Adopt(g->scene_->Release(g));
    scene.roots_.push_back(root->transform_);
}

void Lifecycle::NotifyParentChanged(GameObject* go) {
    Transform* parent = go->transform_->parent_;
    UpdateActive(go, parent ? parent->gameObject()->activeInHierarchy_ : true);
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    std::vector<Ref<Behaviour>> targets;
    for (GameObject* g : subtree)
        for (auto& b : BehavioursOf(g)) targets.push_back(b);
    for (auto& ref : targets)
        if (Behaviour* b = ref.get()) b->OnTransformParentChanged();
}

void Lifecycle::CollectSubtree(GameObject* go, std::vector<GameObject*>& out,
                               bool includeInactive) {
    // Cuts off the whole branch, which is right because nothing below an inactive object is active
    // in the hierarchy.
    if (!includeInactive && !go->activeInHierarchy_) return;
    out.push_back(go);
    for (Transform* child : go->transform_->children_)
        CollectSubtree(child->gameObject(), out, includeInactive);
}

void Lifecycle::RequestDestroy(Object* obj, float delay) {
    if (!obj) return;
    if (dynamic_cast<Transform*>(obj)) {
        Log::Error("Destroy: a Transform cannot be destroyed alone; destroy its GameObject ('{}')",
                   static_cast<Transform*>(obj)->gameObject()->name());
        return;
    }
    if (delay > 0.0f) {
        // A delayed request does not set destroying_, so an immediate request can still overtake
        // it; the Ref then reads empty when the time comes.
        S().delayed.push_back({Ref<Object>(obj), Time::timeAsDouble() + delay});
        return;
    }
    if (obj->destroying_) return;
    obj->destroying_ = true;
    S().pending.emplace_back(obj);
}

// The Transform test must come before the Component one, since a Transform is also a Component and
// would otherwise be torn off its object.
void Lifecycle::DestroyNow(Object* obj) {
    if (!obj) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyObjectNow(go);
    } else if (dynamic_cast<Transform*>(obj)) {
        RequestDestroy(obj, 0.0f);  // logs the refusal
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(c);
    }
}

bool Lifecycle::destroyPending() {
    return !S().pending.empty();
}

double Lifecycle::nextDelayedDestroy() {
    double due = std::numeric_limits<double>::infinity();
    for (const DelayedDestroy& d : S().delayed)
        if (d.target) due = std::min(due, d.due);
    return due;
}

void Lifecycle::ProcessDestroyQueue() {
    auto& s = S();
    double now = Time::timeAsDouble();
    if (!s.delayed.empty()) {
        std::vector<DelayedDestroy> due;
        // Waiting entries stay in front in their order; due ones and those whose target has died
        // move to the tail. At now 10.0, entries due at 9.5 and 12.0 split into 12.0 kept and 9.5
        // requested.
        auto split = std::stable_partition(
            s.delayed.begin(), s.delayed.end(),
            [&](const DelayedDestroy& d) { return d.due > now + 1e-6 && d.target; });
        due.assign(split, s.delayed.end());
        s.delayed.erase(split, s.delayed.end());
        for (auto& d : due)
            if (Object* o = d.target.get()) RequestDestroy(o, 0.0f);
    }
    // OnDestroy may destroy more; a few rounds settle it.
    for (int round = 0; round < 16 && !s.pending.empty(); ++round) {
        std::vector<Ref<Object>> list;
        // The swap leaves pending empty, so requests made by OnDestroy form the next round. What
        // is left after 16 rounds waits for the next call.
        list.swap(s.pending);
        for (auto& ref : list)
            if (Object* o = ref.get()) DestroyNow(o);
    }
}

void Lifecycle::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject_;
    if (!go) return;
    c->destroying_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        // OnDisable or OnDestroy may destroy this very component; keep then reads empty and b must
        // not be touched.
        Ref<Behaviour> keep(b);
        Disable(b);
        if (keep && b->awoken_) b->OnDestroy();
        if (!keep) return;
        b->StopAllRoutines();
        b->invokes_.CancelAll();
        Unregister(b);
    }
    auto& comps = go->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == c; });
    if (it == comps.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    comps.erase(it);
    owned.reset();
}

// Each round marks the whole subtree, then disables all of it, then calls OnDestroy, so an
// OnDestroy finds the subtree's other objects still allocated. tearingDown_ turns nested
// DestroyNow and SetActive calls on these objects into no-ops.
void Lifecycle::DestroyObjectNow(GameObject* go) {
    if (go->tearingDown_) return;
    // Callbacks may add children to the dying objects: they are torn down in a next round.
    std::vector<GameObject*> subtree;
    for (int round = 0; round < 8; ++round) {
        subtree.clear();
        CollectSubtree(go, subtree);
        std::vector<GameObject*> fresh;
        for (GameObject* g : subtree)
            if (!g->tearingDown_) fresh.push_back(g);
        if (fresh.empty()) break;
        std::vector<Ref<Behaviour>> behaviours;
        for (GameObject* g : fresh) {
            g->tearingDown_ = true;
            g->destroying_ = true;
            for (auto& b : BehavioursOf(g)) behaviours.push_back(b);
        }
        for (auto& ref : behaviours) {
            Behaviour* b = ref.get();
            if (!b) continue;
            b->destroying_ = true;
            Deactivate(b);
        }
        for (GameObject* g : fresh) g->activeInHierarchy_ = false;
        for (auto& ref : behaviours)
            if (Behaviour* b = ref.get(); b && b->awoken_) b->OnDestroy();
    }
    subtree.clear();
    // Collected again because callbacks may have changed the hierarchy; children still being added
    // in round eight are freed without callbacks.
    CollectSubtree(go, subtree);
    for (GameObject* g : subtree) {
        for (const auto& c : g->components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                b->StopAllRoutines();
                b->invokes_.CancelAll();
                Unregister(b);
            }
        }
    }
    Transform* t = go->transform_;
    auto& siblings = t->SiblingList();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
    t->parent_ = nullptr;
    // Refs read empty before any destructor runs.
    for (GameObject* g : subtree) {
        g->block_->target = nullptr;
        for (const auto& c : g->components_) c->block_->target = nullptr;
    }
    // Parents come before children in the list, so the reverse walk frees children first: A, B, C
    // under one another go as C, B, A.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* g = *it;
        std::unique_ptr<GameObject> owned = g->scene_->Release(g);
        owned.reset();
    }
}

void Lifecycle::DestroyAllIn(Scene& scene) {
    for (int round = 0; round < 8 && !scene.owned_.empty(); ++round) {
        // Refs, because tearing down one root may destroy another; callbacks may also make new
        // roots, which the next round picks up.
        std::vector<Ref<GameObject>> roots;
        for (Transform* t : scene.roots_) roots.emplace_back(t->gameObject());
        for (auto& r : roots)
            if (GameObject* g = r.get()) DestroyObjectNow(g);
    }
    if (!scene.owned_.empty()) {
        Log::Error("Scene '{}': objects kept being made during teardown; freed without callbacks",
                   scene.name());
        for (auto& o : scene.owned_) {
            for (const auto& c : o->components_)
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) Unregister(b);
        }
        scene.roots_.clear();
        scene.owned_.clear();
    }
}

void Lifecycle::Reset() {
    auto& s = S();
    s.pending.clear();
    s.delayed.clear();
    s.behaviours.erase(std::remove(s.behaviours.begin(), s.behaviours.end(), nullptr),
                       s.behaviours.end());
    // Gaps were removed above, so an entry left here is a behaviour whose scene was not torn down
    // first.
    assert(s.behaviours.empty() && "Lifecycle::Reset: behaviours outlived their scenes");
    s.behaviours.clear();
    s.holes = 0;
    s.nextId = 1;
}

}  // namespace engine::detail
