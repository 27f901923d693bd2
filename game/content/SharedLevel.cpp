/*
 * Defines the process-wide level index and registers its reset to -1.
 */
#include "game/content/SharedLevel.h"

#include "engine/core/ProcessState.h"

namespace grovekeep {

int SharedLevel::CurrentLevel = -1;

namespace {

// Must match the initial value above, so a reset again means no level chosen.
const engine::ProcessStateEntry kCurrentLevelReset{"LevelController.CurrentLevel",
                                                   engine::ProcessLayer::Game,
                                                   [] { SharedLevel::CurrentLevel = -1; }};

}  // namespace

}  // namespace grovekeep
