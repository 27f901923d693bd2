/*
 * Works out a cell for every child that counts and writes it into the child's rectangle. Enabling
 * a grid puts it in a shared list, which the layout pass reads through all(), and lays it out at
 * once; disabling takes it out. A layout picks the numbers of columns and rows, aligns the block
 * they form, then turns each child's index into a cell, measured down from the top-left corner.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<GridLayoutGroup*>& Registry() {
    static std::vector<GridLayoutGroup*> grids;
    return grids;
}
}  // namespace

const std::vector<GridLayoutGroup*>& GridLayoutGroup::all() {
    return Registry();
}

void GridLayoutGroup::OnEnable() {
    auto& registry = Registry();
    // Keeps a grid from being listed, and so laid out, twice if this runs while it is still in the
    // list.
    if (std::find(registry.begin(), registry.end(), this) == registry.end())
        registry.push_back(this);
    SetLayoutNow();
}

void GridLayoutGroup::OnDisable() {
    std::erase(Registry(), this);
}

void GridLayoutGroup::SetLayoutNow() {
    auto* self = rectTransform();
    if (!self) return;
    std::vector<RectTransform*> children;
    for (int i = 0; i < self->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(self->GetChild(i));
        // A child destroyed this frame is still attached until the frame ends: it holds no cell.
        if (child && child->gameObject()->activeSelf() && !child->gameObject()->IsDestroying())
            children.push_back(child);
    }
    // From here n is at least 1, which keeps the divisions by columns and rows away from zero.
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    const Rect r = self->rect();
    const float pitchX = cellSize_.x + spacing_.x;
    const float pitchY = cellSize_.y + spacing_.y;

    int columns = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        // Rounds up so that a part-filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
        // rows.
        rows = (n + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = (n + rows - 1) / rows;
    } else {
        float width = r.width - padding.left - padding.right;
        float height = r.height - padding.top - padding.bottom;
        // n cells have n - 1 gaps, so one spacing is added before dividing: width 320 with cells
        // of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps float rounding from losing a
        // cell that just fits.
        int fitX =
            pitchX > 0
                ? std::max(1, static_cast<int>(std::floor((width + spacing_.x + 0.001f) / pitchX)))
                : n;
        int fitY =
            pitchY > 0
                ? std::max(1, static_cast<int>(std::floor((height + spacing_.y + 0.001f) / pitchY)))
                : n;
        if (startAxis == Axis::Horizontal) {
            columns = std::min(fitX, n);
            rows = (n + columns - 1) / columns;
        } else {
            rows = std::min(fitY, n);
            columns = (n + rows - 1) / rows;
        }
    }
    // Empty columns would widen the block and shift its alignment: 3 children under a fixed count
    // of 5 make a block 3 wide.
    columns = std::min(columns, n);
    rows = std::min(rows, n);

    // The used block, aligned inside the padded rectangle.
    const Vector2 block(columns * cellSize_.x + (columns - 1) * spacing_.x,
                        rows * cellSize_.y + (rows - 1) * spacing_.y);
    const float availableX = r.width - padding.left - padding.right;
    const float availableY = r.height - padding.top - padding.bottom;
    const int alignColumn = static_cast<int>(childAlignment) % 3;
    const int alignRow = static_cast<int>(childAlignment) / 3;
    const float startX = padding.left + (availableX - block.x) * alignColumn * 0.5f;
    const float startY = padding.top + (availableY - block.y) * alignRow * 0.5f;  // from the top

    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int column = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        if (fromRight) column = columns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        RectTransform* child = children[static_cast<size_t>(i)];
        const Vector2 pivot = child->pivot();
        // Cells are measured from the parent's top-left corner; children anchor there too.
        const float left = startX + column * pitchX;
        const float top = startY + row * pitchY;
        // Anchored y grows upwards and the pivot is measured from the bottom, hence the minus and
        // 1 - pivot.y: with no offset, a 100 x 100 cell at pivot (0.5, 0.5) lands at (50, -50).
        const Vector2 anchored(left + cellSize_.x * pivot.x, -(top + cellSize_.y * (1 - pivot.y)));
        // Each setter re-applies the child's rectangle, so values that already match are skipped.
        if (child->anchorMin() != Vector2(0, 1) || child->anchorMax() != Vector2(0, 1))
            child->SetAnchors({0, 1}, {0, 1});
        if (child->sizeDelta() != cellSize_) child->SetSizeDelta(cellSize_);
        if (child->anchoredPosition() != anchored) child->SetAnchoredPosition(anchored);
    }
}

}  // namespace engine
