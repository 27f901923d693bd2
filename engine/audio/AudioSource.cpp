/*
 * Turns component calls and lifecycle events into Audio voices. voice_ holds the main clip and
 * oneShots_ the overlapping ones; 0 means no voice, and Audio ignores it, so stopping or changing
 * the volume needs no check here. started_ and everPlayed_ decide whether Start or OnEnable plays
 * automatically.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::~AudioSource() {
    // Normally OnDestroy already stopped everything.
    if (voice_ != 0 || !oneShots_.empty()) Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip != clip_) {
        Audio::Stop(voice_);
        voice_ = 0;
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    Audio::SetVolume(voice_, HeardVolume());
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch > 0.01f ? pitch : 0.01f;
}
void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
}
void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.f, 1.f);
}
void AudioSource::SetPlayOnAwake(bool play) {
    playOnAwake_ = play;
}

float AudioSource::HeardVolume(float scale) const {
    return volume_ * scale * AudioListener::volume();
}

void AudioSource::Play() {
    // The old voice is cut before the checks below, so a Play that is refused or has no clip still
    // silences it.
    Audio::Stop(voice_);
    voice_ = 0;
    if (!isActiveAndEnabled()) {
        // As OnDisable stops it, a disabled source cannot start either.
        Log::Warning("AudioSource {}: cannot play while disabled or inactive",
                     gameObject()->name());
        return;
    }
    everPlayed_ = true;
    if (!clip_) return;
    // Start time and pitch are saved per voice, so a later SetPitch does not disturb time().
    voiceStart_ = Audio::Now();
    voicePitch_ = pitch_;
    voice_ = Audio::Play(*clip_, HeardVolume(), pitch_, loop_, gameObject()->name());
}

void AudioSource::Stop() {
    Audio::Stop(voice_);
    voice_ = 0;
    for (VoiceId v : oneShots_) Audio::Stop(v);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    // Finished voices are dropped here, so the list does not grow with every one-shot ever played.
    std::erase_if(oneShots_, [](VoiceId v) { return !Audio::IsPlaying(v); });
    oneShots_.push_back(
        Audio::Play(*clip, HeardVolume(volumeScale), pitch_, false, gameObject()->name()));
}

bool AudioSource::isPlaying() const {
    return Audio::IsPlaying(voice_);
}

float AudioSource::time() const {
    if (!clip_ || !isPlaying()) return 0;
    // At pitch 2, 3 seconds of clock time are 6 seconds of clip; a looping 4-second clip is then
    // at 6 mod 4 = 2.
    const double played = (Audio::Now() - voiceStart_) * voicePitch_;
    const double length = clip_->lengthExact();
    // Must come before fmod, which gives NaN for a zero length.
    if (length <= 0) return 0;
    return static_cast<float>(loop_ ? std::fmod(played, length) : std::min(played, length));
}

void AudioSource::Start() {
    started_ = true;
    // everPlayed_ keeps a sound that was already started by an explicit Play from being restarted
    // here.
    if (playOnAwake_ && !everPlayed_ && clip_) Play();
}

void AudioSource::OnEnable() {
    // A re-enabled source plays again, as a freshly loaded one does.
    if (started_ && playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
