#pragma once

#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing: a voice "sounds" from its start for the clip's length divided
// by the pitch (forever when looping) unless stopped, measured on the game
// clock, so headless runs can wait for sounds to end exactly as in a window.
class RecordingAudioBackend final : public AudioBackend {
public:
    VoiceId Start(const AudioClip& clip, float volume, float pitch, bool loop, double now) override;
    void Stop(VoiceId voice, double now) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice, double now) const override;
    void StopAll(double now) override;
    void SetMuted(bool) override {}
    const char* name() const override { return "recording"; }

private:
    // Finished voices are dropped lazily when they are asked about.
    void Prune(double now);

    std::unordered_map<VoiceId, AudioTimeline::Entry> voices_;
    VoiceId next_ = 1;
};

}  // namespace engine
