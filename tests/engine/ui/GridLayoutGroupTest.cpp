// GridLayoutGroup: children take cells in hierarchy order; the used block is aligned.
#include "engine/render/HeadlessTest.h"
#include "engine/ui/GridLayoutGroup.h"

namespace engine::testing {
namespace {

class GridLayoutGroupTest : public HeadlessTest {
protected:
    // A 340 x 200 grid with 100 x 50 cells and 10 x 10 spacing: three columns fit.
    GridLayoutGroup* MakeGrid(int children) {
        Canvas* canvas = MakeCanvas();
        RectTransform* rt = MakeRect("Grid", canvas->transform(), {0, 0, 340, 200});
        auto* grid = rt->gameObject()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 10});
        for (int i = 0; i < children; ++i)
            GameObject::Create<RectTransform>("Cell" + std::to_string(i), rt);
        return grid;
    }
    // Bottom-left corner of child i in the grid's space, measured from the grid's bottom-left.
    static Vector2 CellCorner(GridLayoutGroup* grid, int i) {
        auto* child = grid->transform()->GetChild(i)->rectTransform();
        auto corners = child->GetWorldCorners();
        auto gridCorners = grid->rectTransform()->GetWorldCorners();
        return Vector2(corners[0]) - Vector2(gridCorners[0]);
    }
};

TEST_F(GridLayoutGroupTest, ChildrenFillRowsFromTheTopLeftInHierarchyOrder) {
    GridLayoutGroup* grid = MakeGrid(5);
    StepFrames(1);
    // Rows from the top edge (y 200): first row at 150, second at 90.
    const Vector2 expected[] = {{0, 150}, {110, 150}, {220, 150}, {0, 90}, {110, 90}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CellCorner(grid, i), expected[i]);
        EXPECT_EQ(grid->transform()->GetChild(i)->rectTransform()->rect().size(), Vector2(100, 50));
    }
    // Reordering the hierarchy reorders the cells; an inactive child leaves no gap.
    grid->transform()->GetChild(4)->SetAsFirstSibling();
    grid->transform()->GetChild(2)->gameObject()->SetActive(false);
    StepFrames(1);
    EXPECT_EQ(grid->transform()->GetChild(0)->gameObject()->name(), "Cell4");
    EXPECT_EQ(CellCorner(grid, 0), Vector2(0, 150));
    EXPECT_EQ(CellCorner(grid, 1), Vector2(110, 150));
    EXPECT_EQ(CellCorner(grid, 3), Vector2(220, 150));  // Cell2 (index 2) is skipped
    EXPECT_EQ(CellCorner(grid, 4), Vector2(0, 90));
}

TEST_F(GridLayoutGroupTest, AlignmentAndConstraintPlaceTheBlock) {
    struct Case {
        const char* what;
        TextAnchor alignment;
        GridLayoutGroup::Constraint constraint;
        int count;
        Vector2 first, last;
    };
    const Case cases[] = {
        // Two cells (210 wide, 50 high) centred in 340 x 200: x from 65, y from 75.
        {"middle centre",
         TextAnchor::MiddleCenter,
         GridLayoutGroup::Constraint::Flexible,
         2,
         {65, 75},
         {175, 75}},
        {"lower right",
         TextAnchor::LowerRight,
         GridLayoutGroup::Constraint::Flexible,
         2,
         {130, 0},
         {240, 0}},
        // One fixed column: a stack of two cells from the top.
        {"fixed column",
         TextAnchor::UpperLeft,
         GridLayoutGroup::Constraint::FixedColumnCount,
         1,
         {0, 150},
         {0, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridLayoutGroup* grid = MakeGrid(2);
        grid->childAlignment = c.alignment;
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        StepFrames(1);
        EXPECT_EQ(CellCorner(grid, 0), c.first);
        EXPECT_EQ(CellCorner(grid, 1), c.last);
    }
}

}  // namespace
}  // namespace engine::testing
