#pragma once
// Ref<T>: a weak handle to an Object (or a class derived from it). get() is nullptr once
// the target is really destroyed (at the end of the frame Destroy was called in), so code
// holding a Ref never dangles: `if (ref) ref->Foo();`.
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit on purpose
    Ref(T* target) {        // NOLINT: implicit on purpose
        if (target) {
            ptr_ = target;
            block_ = static_cast<const Object*>(target)->refBlock();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {  // NOLINT: Ref<Derived> -> Ref<Base>
        if (U* p = other.get()) {
            ptr_ = p;
            block_ = other.block();
        }
    }

    // The target, or nullptr once it is destroyed (or when never set).
    T* get() const { return block_ && block_->target ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "Ref: dereferencing a destroyed or empty object");
        return p;
    }
    T& operator*() const { return *operator->(); }
    // The target as U (dynamic_cast); empty when it is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }
    // Forgets the target.
    void Reset() {
        ptr_ = nullptr;
        block_.reset();
    }
    const std::shared_ptr<detail::RefBlock>& block() const { return block_; }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::RefBlock> block_;
};

}  // namespace engine
