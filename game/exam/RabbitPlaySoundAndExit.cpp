#include "game/exam/RabbitPlaySoundAndExit.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/content/MyUtils.h"
#include "game/gate/DoYouLikeQuestion.h"
#include "game/scenes/AppSceneLoader.h"
#include "game/scenes/MyPopup.h"

namespace grovekeep {

void RabbitPlaySoundAndExit::OnEnable() {
    if (playOnEnable) PlayAudioClip();
}

void RabbitPlaySoundAndExit::PlayAudioClip() {
    const float length = MyUtils::PlayClip(audioclip, false);
    Invoke(kPlayMusicAndExit, length, [this] { PlayMusicAndExit(); });
}

void RabbitPlaySoundAndExit::PlayMusicAndExit() {
    musicSource_ = MyUtils::PlayClip(music, 1, 1, false);
    const float length = music ? music->length() : 0.0f;
    // Music of 10 s with duration 1 gives a delay of 9.5 s, so the first play is still sounding
    // when the exit check runs.
    Invoke(kExitLevelDelay, length - duration * 0.5f, [this] { ExitLevelDelay(); });
}

void RabbitPlaySoundAndExit::ExitLevelDelay() {
    if (IsPopupOpen()) {
        StartRoutine(doWaitForPopups());
    } else {
        ExitLevel();
    }
}

engine::Routine RabbitPlaySoundAndExit::doWaitForPopups() {
    engine::Log::Info("Popup Open, waiting for close...");
    // The loop takes over when the first play has ended, so the two never sound together.
    while (IsPopupOpen() && musicSource_ && musicSource_->isPlaying())
        co_await engine::Seconds(popupCheckPeriod);
    if (IsPopupOpen()) MyUtils::PlayClip(music, true);
    while (IsPopupOpen()) co_await engine::Seconds(popupCheckPeriod);
    engine::Log::Info("Popup Closed, exiting..");
    ExitLevel();
}

void RabbitPlaySoundAndExit::ExitLevel() {
    if (exited_) return;
    exited_ = true;
    AppSceneLoader::LoadSceneTransition(scene);
}

bool RabbitPlaySoundAndExit::IsPopupOpen() {
    // Every popup counts, not just the first one found: the like-question may be open over
    // or under another dialog. The like-question itself never holds the finale: it goes
    // with the scene; the dialog an answer opens does hold it.
    for (const MyPopup* popup : engine::FindObjectsOfType<MyPopup>()) {
        if (popup->isOpen() && !popup->GetComponent<DoYouLikeQuestion>()) return true;
    }
    return false;
}

}  // namespace grovekeep
