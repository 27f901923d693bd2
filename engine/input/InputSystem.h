#pragma once
// The input pass (frame step 1): SDL's events (window, keyboard, mouse, touch) become
// InputEvents; due events of the InputQueue update Input and reach the EventSystem.
// Window size changes go to the backend (and so to Screen); a quit request ends the run.

#include <limits>
#include <map>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/core/SystemOrder.h"
#include "engine/math/Types.h"

union SDL_Event;

namespace engine {

class InputSystem : public EngineSystem {
public:
    // pollPlatform false (headless) reads only the queue; SDL is not asked for events.
    explicit InputSystem(bool pollPlatform);
    ~InputSystem() override;
    // Reading the platform's events, a task posted to the main thread wakes the event wait.
    void SetPollPlatform(bool poll);

    void PollEvents() override;
    void OnReset() override;
    // Queued input or a held pointer (a drag may be on).
    bool Busy() const override;
    std::string WhyAwake() const override;
    int WaitForEvent(double seconds) override;
    double lastInputTime() const override { return lastInput_; }
    int order() const override { return static_cast<int>(SystemOrder::Input); }

    // Converts one SDL event into queue events (public for tests of the mapping).
    void Translate(const SDL_Event& event);

private:
    int FingerId(long long sdlFinger, bool create);
    Vector2 FromWindowPoints(int x, int y) const;

    bool pollPlatform_;
    double lastInput_ = -std::numeric_limits<double>::infinity();
    std::map<long long, int> fingers_;  // SDL finger id -> pointer id 0, 1, ...
    bool windowClosed_ = false;         // the user closed the window (its SDL_QUIT follows)
};

}  // namespace engine
