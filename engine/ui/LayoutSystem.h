#pragma once
// The layout pass of a frame (step 5, after tweens): root canvases follow the screen (size
// and scaler), then grids place their children, parents before children. Added to the
// engine by the first canvas or grid that is enabled, so it runs with or without a
// render backend.

#include "engine/core/EngineSystem.h"

namespace engine {

class LayoutSystem : public EngineSystem {
public:
    // Lays out every enabled canvas and grid now.
    static void RunLayout();
    // Adds the system to the engine unless it is there.
    static void EnsureInstalled();

    void Layout() override { RunLayout(); }
};

}  // namespace engine
