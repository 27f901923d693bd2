/*
 * Keeps a table of started voices and answers from the time passed in, without producing sound.
 * Start and Stop also prune voices that have run out.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {

VoiceId RecordingAudioBackend::Start(const AudioClip& clip, float volume, float pitch, bool loop,
                                     double now) {
    Prune(now);
    const VoiceId id = next_++;
    AudioTimeline::Entry voice;
    voice.time = now;
    voice.clip = clip.name();
    voice.volume = volume;
    voice.loop = loop;
    voice.pitch = pitch;
    voice.length = clip.length();
    voice.voice = id;
    voices_.emplace(id, std::move(voice));
    return id;
}

void RecordingAudioBackend::Stop(VoiceId voice, double now) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) voices_.erase(it);
    Prune(now);
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

// An ended voice reads false here, but its entry stays until the next Start or Stop prunes it.
bool RecordingAudioBackend::IsPlaying(VoiceId voice, double now) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.PlayingAt(now);
}

void RecordingAudioBackend::StopAll(double) {
    voices_.clear();
}

void RecordingAudioBackend::Prune(double now) {
    // Looping voices are kept whatever the time, so they leave only through Stop or StopAll.
    std::erase_if(voices_,
                  [now](const auto& kv) { return !kv.second.loop && !kv.second.PlayingAt(now); });
}

}  // namespace engine
