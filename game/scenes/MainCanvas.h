#pragma once
// The registry of the scene's main canvas, on which popups are placed. The component sits on
// the main canvas's object (tagged "Main Canvas"); it registers that object's canvas when it
// is created and clears the registration when it is destroyed.

#include <stdexcept>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Canvas;
}

namespace grovekeep {

// A broken set-up of the main canvas: a second one, or one without a canvas.
class MainCanvasException : public std::runtime_error {
public:
    explicit MainCanvasException(const std::string& message) : std::runtime_error(message) {}
};

class MainCanvas : public engine::Behaviour {
public:
    // The tag of the main canvas's object, by which openers find it.
    static constexpr const char* kTag = "Main Canvas";

    // The registered canvas; nullptr (after the error "MainCanvas.GetCanvas() == null")
    // when none is registered.
    static engine::Canvas* GetCanvas();
    // The registered canvas without the error log.
    static engine::Canvas* canvas();

    // Registers the canvas of this object. Raises MainCanvasException with
    // "MainCanvas: Duplicate" when one is registered, "MainCanvas: Canvas script not found"
    // when this object has no canvas.
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace grovekeep
