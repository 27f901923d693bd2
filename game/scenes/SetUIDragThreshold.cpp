/*
 * Raises the UI drag threshold on dense screens, so that a slightly moving finger still counts as
 * a tap.
 */
#include "game/scenes/SetUIDragThreshold.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Screen.h"

namespace grovekeep {

int SetUIDragThreshold::ScaledThreshold(int threshold, float dpi) {
    // Scales relative to 160 dpi but never below the given value: 10 becomes 20 at 320 dpi and
    // stays 10 at 96 dpi, where scaling gives 6.
    return std::max(threshold, static_cast<int>(dpi * static_cast<float>(threshold) / 160.0f));
}

void SetUIDragThreshold::Start() {
    auto* events = engine::EventSystem::current();
    if (events == nullptr) return;
    const float dpi = engine::Screen::dpi();
    const int threshold = ScaledThreshold(events->pixelDragThreshold(), dpi);
    events->SetPixelDragThreshold(threshold);
    engine::Log::Info("* DPI: {}, Set Drag Threshold: {}", dpi, threshold);
}

}  // namespace grovekeep
