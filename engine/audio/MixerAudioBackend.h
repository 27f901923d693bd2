#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Plays through SDL_mixer. Decoded clips are kept for the life of the backend
// (one chunk per clip and pitch: SDL_mixer has no pitch, so other pitches are
// resampled copies). Channels grow when every one is busy, so no sound is ever
// dropped for want of a channel.
class MixerAudioBackend final : public AudioBackend {
public:
    // Opens the audio device; nullptr, with one warning (no sound device), when that fails.
    static std::unique_ptr<MixerAudioBackend> Open(bool muted);
    ~MixerAudioBackend() override;

    VoiceId Start(const AudioClip& clip, float volume, float pitch, bool loop, double now) override;
    void Stop(VoiceId voice, double now) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice, double now) const override;
    void StopAll(double now) override;
    void SetMuted(bool muted) override;
    const char* name() const override { return "mixer"; }

    // Channels allocated now (grows on demand).
    int channelCount() const { return static_cast<int>(owners_.size()); }

private:
    MixerAudioBackend(bool muted, int frequency, int channels, uint16_t format);
    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
    Mix_Chunk* Resampled(const Mix_Chunk& chunk, float pitch) const;
    Mix_Chunk* Silence(double seconds) const;
    int FreeChannel();
    int ToMixerVolume(float volume) const;

    struct Voice {
        int channel = -1;
        float volume = 1;
    };

    bool muted_ = false;
    int frequency_ = 0;
    int channels_ = 0;
    uint16_t format_ = 0;
    std::map<std::pair<std::string, int>, Mix_Chunk*> chunks_;  // (clip key, pitch in 1/1000)
    std::vector<VoiceId> owners_;                               // voice last started per channel
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace engine
