#pragma once
// Keeps its rectangle (anchored at one point) exactly the size of the parent canvas, so
// that its size delta is the canvas size, as the dock's scaling reads it. The canvas takes
// a new screen size in the layout pass, after the resolution alert has spoken, so the
// rectangle tells its own listeners once it has followed.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace grovekeep {

class CanvasSizedRect : public engine::Behaviour {
public:
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

    engine::Event<> OnResized;  // after the size delta changed

private:
    void Fit();
};

}  // namespace grovekeep
