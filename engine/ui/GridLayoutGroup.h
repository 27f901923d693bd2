#pragma once
// Places the active child rectangles of its object in a grid of equal cells, in hierarchy
// order, filling rows (or columns) from the start corner; the block of used cells is
// aligned in the padded rectangle by childAlignment. Runs in the layout pass of every
// frame and on demand (SetLayoutNow).

#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class GridLayoutGroup : public Behaviour {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 value) { cellSize_ = value; }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 value) { spacing_ = value; }
    RectOffset padding;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Lays the children out now.
    void SetLayoutNow();

    void OnEnable() override;
    void OnDisable() override;
    // Every enabled grid, for the layout pass.
    static const std::vector<GridLayoutGroup*>& all();

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
};

}  // namespace engine
