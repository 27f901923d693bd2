#pragma once

namespace grovekeep {

// The shared current level. The play scene's set-up component of this name (game/study)
// extends this class with its scene fields; the current level itself is process-wide and
// lives here so that the menu, the cards and the exam reach it without that scene.
class LevelController {
public:
    // Index of the level to play; -1 at process start (no level chosen yet). Written by the
    // level menu before the play scene loads; kept across scene changes.
    static int CurrentLevel;
};

}  // namespace grovekeep
