#pragma once
// The layout pass of a frame (step 5, after tweens): root canvases follow the screen (size
// and scaler), then grids place their children, parents before children. A screen resize
// re-sizes the root canvases at once, in the input pass that reads it, so everything that
// hears of the new size later in the frame (the resolution alert's listeners, fitters in
// Update) already reads the new canvas.

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/core/SystemOrder.h"

namespace engine {

class LayoutSystem : public EngineSystem {
public:
    // Lays out every enabled canvas and grid now.
    static void RunLayout();
    // Re-sizes every enabled root canvas to the screen now.
    static void UpdateRootCanvases();

    LayoutSystem();
    void Layout() override { RunLayout(); }
    int order() const override { return static_cast<int>(SystemOrder::Layout); }

private:
    Subscription screenResized_;
};

}  // namespace engine
