#pragma once
// Changes scenes, at once or behind a colour fade: a full-screen overlay of LoadLevelColor
// fades in over half of LoadLevelDuration, the scene changes under it, and it fades out over
// the other half. The overlay sits on the top-most canvas and takes every pointer hit, and
// a second change asked for while the old scene fades out is refused, so a scene loads once
// however often its button is tapped during the fade. One change asked for while the new
// scene is revealed (a back press there) is made when the fade has ended.

#include "engine/math/Color.h"
#include "game/scenes/AppScenes.h"

namespace grovekeep {

class AppSceneLoader {
public:
    // Total seconds of the fade between scenes (1.5).
    static float LoadLevelDuration();
    static void SetLoadLevelDuration(float seconds);
    // The fade colour, a light blue.
    static engine::Color LoadLevelColor();
    static void SetLoadLevelColor(engine::Color color);
    // The scene last requested (Scene_Main at process start).
    static AppScenes currentScene();

    // Records currentScene and loads the scene at the end of this frame. Refused (false,
    // with a log line) while another load or fade is under way.
    static bool LoadScene(AppScenes scene);
    // Records currentScene and changes scene behind the colour fade. While another fade
    // reveals its new scene, the first such request waits for its end (true, logged); any
    // other request during a load or fade is refused (false, with a log line).
    static bool LoadSceneTransition(AppScenes scene);
    // A fade runs or a load is pending: scene buttons should do nothing now.
    static bool isChangingScene();
    // Opacity of the fade overlay now (0 when no fade runs).
    static float fadeAlpha();
};

}  // namespace grovekeep
