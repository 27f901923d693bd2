#pragma once
// The on-screen way back for a child without keys: a big round button in a corner that
// presses the back key, so it does exactly what Escape or a phone's back button does there
// (an open popup answers first; on a level or the exam the game goes to the menu). Its side
// and its distance from the corner follow the screen's short side, so it is as big to the
// finger in portrait as in landscape and never grows over the picture on a wide screen.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class RectTransform;
}

namespace grovekeep {

class HomeButton : public engine::Behaviour {
public:
    // Presses the back key (one press, as the key would).
    void Press();

    void Start() override;
    void LateUpdate() override;

    // --- tuning (parts of the screen's short side) ---
    float side = 0.13f;            // the button's side
    float inset = 0.035f;          // from both edges of its corner to the button
    engine::Vector2 corner{0, 1};  // which corner of the canvas: (0, 1) top-left
    // Height / width up to which `keepClear` gives up its column: a taller screen leaves room
    // above the exam's top pictures (4:3 pictures in quarters of a 1 : 1.45 screen).
    float keepClearUpTo = 1.45f;

    // --- wiring ---
    // A rectangle stretched over the canvas whose left edge is kept right of the button's
    // column (the exam's pictures, which fill the screen), or none. The left side, not the
    // top: the rows' gap, where the exam's dock sits, stays in the middle.
    engine::Ref<engine::RectTransform> keepClear;

private:
    // Sizes and places the button for the screen now.
    void Fit();

    int fittedWidth_ = 0, fittedHeight_ = 0;
    float fittedScale_ = 0;
};

}  // namespace grovekeep
