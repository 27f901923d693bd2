#pragma once
// The back key: the Escape key, the mouse's back button (X1) and a phone's back button all
// press it; headless code presses it with InputSimulator::PressBack (or the Escape key).
// Handlers form a stack: one press is delivered once, to the newest registered handler only,
// in the input pass of the frame it is handled in. Registering returns a handle that
// unregisters when it is destroyed (or reset), so a popup that registers when it opens and
// drops its handle when it closes gives the key back to the scene under it:
//
//     class Popup : public Behaviour {
//         void OnEnable() override { back_ = BackKey::Register([this] { Close(); }); }
//         void OnDisable() override { back_.Reset(); }
//         BackKey::Handle back_;
//     };
//
// A handler may register or drop handlers (its own included) while it runs; that changes
// where the next press goes, never the current one.

#include <cstdint>
#include <functional>

namespace engine {

class BackKey {
public:
    // One registration; unregisters in its destructor. Movable, not copyable.
    class Handle {
    public:
        Handle() = default;
        Handle(Handle&& other) noexcept : id_(other.id_) { other.id_ = 0; }
        Handle& operator=(Handle&& other) noexcept;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle() { Reset(); }

        // Unregisters now (nothing when already unregistered).
        void Reset();
        // Still registered.
        explicit operator bool() const;

    private:
        friend class BackKey;
        explicit Handle(std::uint64_t id) : id_(id) {}
        std::uint64_t id_ = 0;
    };

    // Puts `handler` on top of the stack: it gets the presses until it unregisters or a newer
    // handler registers.
    [[nodiscard]] static Handle Register(std::function<void()> handler);
    // One press: runs the newest handler; false when no handler is registered.
    static bool Press();
    // Handlers registered now.
    static int handlerCount();
};

}  // namespace engine
