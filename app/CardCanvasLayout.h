#pragma once
// The canvas a word card is played on, shared by the single-card scene and the exam so the
// card looks and drags the same in both.

#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace grovekeep {

// --- tuning ---
struct CardCanvasLayout {
    engine::Vector2 referenceResolution;  // canvas units of the scaler
    float matchWidthOrHeight;             // 1: the height decides
    engine::Color background;
    engine::Vector2 cellSize;  // the dock's grid cell (= the letter tiles)
    engine::Vector2 cellSpacing;
    float bottomDockPadding;
    int pixelDragThreshold;  // at 160 dpi
};
inline constexpr CardCanvasLayout kCardCanvasLayout{
    .referenceResolution = {1920, 1080},
    .matchWidthOrHeight = 1,
    .background = {0.78f, 0.88f, 0.96f, 1},
    .cellSize = {150, 150},
    .cellSpacing = {12, 12},
    .bottomDockPadding = 24,
    .pixelDragThreshold = 10,
};

}  // namespace grovekeep
