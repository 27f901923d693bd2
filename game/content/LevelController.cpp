#include "game/content/LevelController.h"

#include "engine/core/ProcessState.h"

namespace grovekeep {

int LevelController::CurrentLevel = -1;

namespace {

// Registered at start-up: the value has no first use to hook into (it is a plain field).
const bool kRegistered = [] {
  engine::ProcessState::Register("LevelController.CurrentLevel", [] { LevelController::CurrentLevel = -1; });
  return true;
}();

}  // namespace

}  // namespace grovekeep
