/*
 * Defines the process-wide level index and registers a reset callback that puts it back to -1, the
 * value it starts with.
 */
#include "game/content/LevelController.h"

#include "engine/core/ProcessState.h"

namespace grovekeep {

int LevelController::CurrentLevel = -1;

namespace {

const engine::ProcessStateEntry kCurrentLevelReset{"LevelController.CurrentLevel",
                                                   engine::ProcessLayer::Game,
                                                   [] { LevelController::CurrentLevel = -1; }};

}  // namespace

}  // namespace grovekeep
