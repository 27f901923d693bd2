#include "engine/ui/LayoutSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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

void LayoutSystem::EnsureInstalled() {
    if (!Engine::GetSystem<LayoutSystem>()) Engine::AddSystem(std::make_shared<LayoutSystem>());
}

void LayoutSystem::RunLayout() {
    // Copies: a layout callback may enable or disable components.
    std::vector<Canvas*> canvases = Canvas::all();
    for (Canvas* canvas : canvases)
        if (canvas->isActiveAndEnabled()) canvas->UpdateRootRect();
    std::vector<GridLayoutGroup*> grids = GridLayoutGroup::all();
    std::stable_sort(grids.begin(), grids.end(),
                     [](const GridLayoutGroup* a, const GridLayoutGroup* b) {
                         return Depth(a->transform()) < Depth(b->transform());
                     });
    for (GridLayoutGroup* grid : grids)
        if (grid->isActiveAndEnabled()) grid->SetLayoutNow();
}

}  // namespace engine
