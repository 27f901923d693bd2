#pragma once
// Base of everything that lives in a scene (GameObject, Component). Objects are owned by
// their scene (a GameObject) or by their GameObject (a Component); everyone else keeps a
// Ref<T>, which reads empty once the object is really destroyed.
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every Ref to it; `target` turns null at real destruction.
struct RefBlock {
    Object* target = nullptr;
};
class Lifecycle;
}  // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Unique per process run (starts again at 1 after ProcessState::ResetAll).
    int instanceId() const { return instanceId_; }
    // True once Destroy was called; the object is freed at the end of the frame.
    bool IsDestroying() const { return destroying_; }
    // The block Ref<T> reads; stays valid after the object is gone.
    const std::shared_ptr<detail::RefBlock>& refBlock() const { return block_; }

protected:
    explicit Object(std::string name = {});

private:
    friend class detail::Lifecycle;
    std::string name_;
    int instanceId_;
    bool destroying_ = false;
    std::shared_ptr<detail::RefBlock> block_;
};

// Marks obj for destruction at the end of this frame (or after delaySeconds of scaled
// time). A GameObject takes its children and components with it. A Transform cannot be
// destroyed alone. nullptr is ignored.
void Destroy(Object* obj, float delaySeconds = 0.0f);
// Destroys obj now, with OnDisable/OnDestroy. For tests and teardown.
void DestroyImmediate(Object* obj);

}  // namespace engine
