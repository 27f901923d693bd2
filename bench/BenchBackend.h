#pragma once
// The backend a frame bench draws with: headless, or a real window (under Xvfb) where a
// frame also pays for showing itself. A window needs a display; without one the bench
// reports that it was skipped.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/render/RenderBackend.h"

namespace grovekeep::bench {

enum class Surface { Headless, Window };

// The backend for `surface` at width x height, or nullptr after skipping the bench.
inline std::unique_ptr<engine::RenderBackend> MakeBackend(benchmark::State& state, Surface surface,
                                                          int width, int height) {
    if (surface == Surface::Headless) return engine::RenderBackend::CreateHeadless(width, height);
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run it under xvfb-run");
        return nullptr;
    }
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;  // the frame's own cost, not the display's pace
    auto backend = engine::RenderBackend::CreateWindow(options);
    if (!backend) state.SkipWithError("no window could be opened");
    return backend;
}

}  // namespace grovekeep::bench
