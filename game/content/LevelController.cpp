#include "game/content/LevelController.h"

#include "engine/core/ProcessState.h"

namespace grovekeep {

int LevelController::CurrentLevel = -1;

namespace {

// A plain field has no first use to hook into: it registers at start-up.
const engine::detail::ProcessStateEntry kCurrentLevelReset{
    "LevelController.CurrentLevel", [] { LevelController::CurrentLevel = -1; }};

}  // namespace

}  // namespace grovekeep
