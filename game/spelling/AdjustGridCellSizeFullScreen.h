#pragma once
// Makes every cell of its grid the size of the canvas (each cell fills the screen).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/content/MyUtils.h"

namespace grovekeep {

class AdjustGridCellSizeFullScreen : public engine::Behaviour {
public:
    void Update() override {
        auto* grid = GetComponent<engine::GridLayoutGroup>();
        const engine::Vector2 size = MyUtils::GetParentCanvasRect(gameObject()).size();
        if (grid != nullptr && grid->cellSize() != size) grid->SetCellSize(size);
    }
};

}  // namespace grovekeep
