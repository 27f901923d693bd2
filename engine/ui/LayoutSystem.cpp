/*
 * Sizes the root canvases first and then runs the grids, since a grid reads a rectangle that may
 * hang on its canvas; a screen resize triggers the canvas step alone.
 */
#include "engine/ui/LayoutSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"

namespace engine {
namespace {
int Depth(const Transform* t) {
    int depth = 0;
    for (; t; t = t->parent()) ++depth;
    return depth;
}
}  // namespace

LayoutSystem::LayoutSystem()
    : screenResized_(Screen::resized.Subscribe([] { UpdateRootCanvases(); })) {}

void LayoutSystem::UpdateRootCanvases() {
    // A copy: a layout callback may enable or disable components.
    std::vector<Canvas*> canvases = Canvas::all();
    for (Canvas* canvas : canvases)
        if (canvas->isActiveAndEnabled()) canvas->UpdateRootRect();
}

void LayoutSystem::RunLayout() {
    UpdateRootCanvases();
    std::vector<GridLayoutGroup*> grids = GridLayoutGroup::all();
    // An outer grid sets the size of the cells that inner grids then measure, so shallower ones go
    // first. The stable sort keeps grids of equal depth in the order they were enabled.
    std::stable_sort(grids.begin(), grids.end(),
                     [](const GridLayoutGroup* a, const GridLayoutGroup* b) {
                         return Depth(a->transform()) < Depth(b->transform());
                     });
    for (GridLayoutGroup* grid : grids)
        if (grid->isActiveAndEnabled()) grid->SetLayoutNow();
}

}  // namespace engine
