#pragma once

namespace grovekeep {

// The shared current level, process-wide so that the menu, the cards and the exam reach it
// without the play scene. The play scene's set-up, LevelController (game/study), derives
// from it, so LevelController::CurrentLevel is this same value for the floors above.
class SharedLevel {
public:
    // Index of the level to play; -1 at process start (no level chosen yet). Written by the
    // level menu before the play scene loads; kept across scene changes.
    static int CurrentLevel;
};

}  // namespace grovekeep
