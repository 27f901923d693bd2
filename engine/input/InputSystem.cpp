/*
 * Turns SDL events into queued InputEvents and delivers the due ones once per frame. PollEvents
 * drives it: Translate pushes into the InputQueue, then due events go first to Input and then
 * through Dispatch to BackKey or the current EventSystem. Simulated events join at the queue, so
 * from there on they take the same path as real ones. The finger map lives across frames, because
 * a touch must keep one pointer id from down to up.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/input/BackKey.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/platform/Application.h"
#include "engine/platform/DisplayLoss.h"
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {

// Letters, digits and F-keys are mapped by offset, so both enums must number each of these runs
// consecutively: SDLK_c is SDLK_a + 2 and gives A + 2. A key not listed gives None, which
// Translate drops.
KeyCode FromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // Android's back button
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_INSERT:
            return KeyCode::Insert;
        default:
            return KeyCode::None;
    }
}

// 0 can mean "no pointer" here because the mouse ids are all negative; Translate must test for it,
// since 0 is also the id of a first finger.
int MousePointer(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return kMouseLeft;
        case SDL_BUTTON_RIGHT:
            return kMouseRight;
        case SDL_BUTTON_MIDDLE:
            return kMouseMiddle;
        default:
            return 0;  // other buttons are not pointers
    }
}

// Back is handled before the EventSystem lookup, so it works even when there is no current system.
// Other key and text events end in the default branch: they have already reached Input.
void Dispatch(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Back ||
        (event.kind == InputEvent::Kind::KeyDown && event.key == KeyCode::Escape)) {
        BackKey::Press();
        return;
    }
    EventSystem* system = EventSystem::current();
    if (!system) return;
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            system->HandlePointerDown(event.pointerId, event.position);
            break;
        case InputEvent::Kind::PointerUp:
            system->HandlePointerUp(event.pointerId, event.position);
            break;
        case InputEvent::Kind::PointerMove:
            system->HandlePointerMove(event.pointerId, event.position);
            break;
        case InputEvent::Kind::MouseMove:
            // Held buttons drag; the left pointer also hovers when not held.
            for (int id : {kMouseLeft, kMouseRight, kMouseMiddle}) {
                if (system->IsPressed(id) || id == kMouseLeft)
                    system->HandlePointerMove(id, event.position);
            }
            break;
        default:
            break;
    }
}

}  // namespace

// Starts from false so that SetPollPlatform(true) sees a change and installs the waker; with false
// it returns at once and leaves any waker alone.
InputSystem::InputSystem(bool pollPlatform) : pollPlatform_(false) {
    SetPollPlatform(pollPlatform);
}

InputSystem::~InputSystem() {
    if (pollPlatform_) MainThread::SetWaker(nullptr);
}

void InputSystem::SetPollPlatform(bool poll) {
    if (poll == pollPlatform_) return;
    pollPlatform_ = poll;
    // An event of no meaning to the input pass (it ignores it) ends SDL's wait.
    MainThread::SetWaker(poll ? std::function<void()>([] {
        // SDL_PushEvent copies the event and may be called from any thread, so a local variable is
        // enough here.
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    })
                              : std::function<void()>());
}

// Events that are not due yet count too, so a script with a delayed step keeps this true until its
// last event is taken.
bool InputSystem::Busy() const {
    if (!InputQueue::empty() || Input::touchCount() > 0) return true;
    for (int button = 0; button < 3; ++button)
        if (Input::GetMouseButton(button)) return true;
    return false;
}

std::string InputSystem::WhyAwake() const {
    if (!InputQueue::empty()) return "queued input";
    // The queue was found empty above, so Busy can only be true here for a finger or a mouse
    // button.
    return Busy() ? "a held pointer" : std::string();
}

int InputSystem::WaitForEvent(double seconds) {
    if (!pollPlatform_) return -1;
    // Rounded up so that a short wait does not become a zero timeout: 0.0004 s gives 1 ms, not 0.
    // Negative times count as 0.
    const int ms = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000.0));
    // With nullptr SDL leaves the event in its queue, where the next PollEvents finds it.
    return SDL_WaitEventTimeout(nullptr, ms) ? 1 : 0;
}

Vector2 InputSystem::FromWindowPoints(int x, int y) const {
    RenderBackend* backend = RenderBackend::Current();
    if (!backend) return {static_cast<float>(x), static_cast<float>(y)};
    const float k = backend->pointsToPixels();
    // Scales to pixels and flips y: with k = 2 and a height of 1000, the point (10, 20) becomes
    // (20, 960).
    return {x * k, static_cast<float>(backend->height()) - y * k};
}

// Returns the pointer id of an SDL finger. An unknown finger gets the lowest free id if `create`
// is set, else -1000, which the caller recognises as negative.
int InputSystem::FingerId(long long sdlFinger, bool create) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!create) return -1000;
    int id = 0;
    // Tries ids from 0 up; with 0 and 2 in use, 0 is taken and 1 is free. The break leaves before
    // ++id, which would otherwise skip the free id.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [finger, used] : fingers_) taken = taken || used == id;
        if (!taken) break;
    }
    fingers_[sdlFinger] = id;
    return id;
}

void InputSystem::Translate(const SDL_Event& e) {
    InputEvent event;
    // Due at once, so the pass that translates the event can also take it from the queue.
    event.dueTime = Time::unscaledTime();
    RenderBackend* backend = RenderBackend::Current();
    switch (e.type) {
        case SDL_QUIT:
            // Closing the window is the user's quit; a quit with no window closed comes from
            // the display (its session ends, the compositor goes away).
            if (!Application::isHeadless() && !windowClosed_)
                DisplayLoss::Report("it asked the program to quit, no window was closed");
            Engine::RequestQuit();
            return;
        case SDL_RENDER_DEVICE_RESET:
            DisplayLoss::Report("the renderer's device was lost");
            return;
        case SDL_WINDOWEVENT:
            // Remembered because SDL_QUIT arrives as a separate, later event.
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) windowClosed_ = true;
            if (backend) backend->HandleEvent(e);
            // A release made while another window has the focus may not arrive here, so presses
            // are cancelled now.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                if (EventSystem* system = EventSystem::current()) system->CancelAll();
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            event.kind =
                e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            event.key = FromSdl(e.key.keysym.sym);
            if (event.key == KeyCode::None) return;
            // A held back key goes back once, not once per auto-repeat.
            if (event.key == KeyCode::Escape && e.key.repeat) return;
            // SDL sends no text event for backspace, so a "\b" is queued behind the key event.
            // Auto-repeat passes through here as well, so holding the key keeps deleting.
            if (e.type == SDL_KEYDOWN && event.key == KeyCode::Backspace) {
                InputEvent text = event;
                text.kind = InputEvent::Kind::Text;
                text.text.assign(1, '\b');  // (a literal here trips a false -Wrestrict in GCC 12)
                InputQueue::Push(event);
                InputQueue::Push(text);
                return;
            }
            break;
        case SDL_TEXTINPUT:
            event.kind = InputEvent::Kind::Text;
            event.text = e.text.text;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return;  // fingers come as touch events
            if (e.button.button == SDL_BUTTON_X1) {           // the mouse's back button
                // Only the press counts; otherwise one click would go back twice.
                if (e.type != SDL_MOUSEBUTTONDOWN) return;
                event.kind = InputEvent::Kind::Back;
                break;
            }
            event.pointerId = MousePointer(e.button.button);
            if (event.pointerId == 0) return;
            event.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                                       : InputEvent::Kind::PointerUp;
            event.position = FromWindowPoints(e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            event.kind = InputEvent::Kind::MouseMove;
            event.position = FromWindowPoints(e.motion.x, e.motion.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch positions can't be turned into pixels without the backend's size.
            if (!backend) return;
            event.pointerId = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            // Drops motion or release of a finger whose press is not on record, for instance one
            // still down across OnReset.
            if (event.pointerId < 0) return;
            event.kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                         : e.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                                  : InputEvent::Kind::PointerMove;
            // Touch coordinates are fractions of the window, y down.
            event.position = {e.tfinger.x * backend->width(),
                              (1 - e.tfinger.y) * backend->height()};
            // Must follow the FingerId lookup above, which still needs the entry; from here the id
            // is free for the next finger.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            break;
        }
        default:
            return;
    }
    InputQueue::Push(std::move(event));
}

void InputSystem::PollEvents() {
    // Must come before any Apply, or it would wipe the down and up edges of this frame.
    Input::BeginFrame();
    if (pollPlatform_) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Translate(e);
    }
    // The due events are taken out as a batch, so anything a handler pushes meanwhile waits for
    // the next call.
    for (const InputEvent& event : InputQueue::TakeDue(Time::unscaledTime())) {
        lastInput_ = Time::realtimeSinceStartupAsDouble();
        // Applied before dispatch, so a handler that polls Input sees the state including its own
        // event.
        Input::Apply(event);
        Dispatch(event);
    }
}

void InputSystem::OnReset() {
    fingers_.clear();
    InputQueue::Clear();
}

}  // namespace engine
