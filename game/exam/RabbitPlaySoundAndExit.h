#pragma once
// The exam's finale: when the rabbit comes into view it plays its sound, then the closing
// music, and shortly before the music ends the game changes scene behind the colour fade.
// While a dialog is open (any popup but the like-question, which goes with the scene), the
// music loops after its first play and the change waits until every such dialog is closed.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/scenes/AppScenes.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace grovekeep {

class RabbitPlaySoundAndExit : public engine::Behaviour {
public:
    // Names of the delayed calls (Invoke).
    static constexpr const char* kPlayMusicAndExit = "PlayMusicAndExit";
    static constexpr const char* kExitLevelDelay = "ExitLevelDelay";

    // Plays the rabbit's sound, then PlayMusicAndExit when it has ended.
    void PlayAudioClip();
    // Plays the music once; ExitLevelDelay duration x 0.5 s before it ends.
    void PlayMusicAndExit();
    // Exits now, or waits with looping music while a dialog is open.
    void ExitLevelDelay();
    // Changes to `scene` behind the colour fade.
    void ExitLevel();
    // True while any popup of the scene is open (not closing) and not the like-question's
    // (marked with DoYouLikeQuestion).
    static bool IsPopupOpen();

    void OnEnable() override;

    // --- tuning ---
    float duration = 1;        // the change starts duration x 0.5 s before the music ends
    bool playOnEnable = true;  // the rabbit starts its finale when it is shown
    float popupCheckPeriod = 0.3f;

    // --- wiring ---
    std::shared_ptr<engine::AudioClip> audioclip;  // the rabbit's sound
    std::shared_ptr<engine::AudioClip> music;      // the closing music
    AppScenes scene = AppScenes::Scene_Main;       // where the finale leads

    // True once the scene change was asked for.
    bool exited() const { return exited_; }

private:
    engine::Routine doWaitForPopups();

    engine::Ref<engine::AudioSource> musicSource_;  // the music's first play
    bool exited_ = false;
};

}  // namespace grovekeep
