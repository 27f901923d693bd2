#pragma once

#include "engine/audio/AudioTimeline.h"

namespace engine {

class AudioClip;

// What plays sounds: the SDL_mixer backend in a window, the recording backend
// headless. Times are clock seconds (Audio::Now), passed in so backends need no clock.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the clip; returns a new voice id (never 0).
    virtual VoiceId Start(const AudioClip& clip, float volume, float pitch, bool loop,
                          double now) = 0;
    // Stops a voice; unknown or finished voices are ignored.
    virtual void Stop(VoiceId voice, double now) = 0;
    // Changes the volume (0..1) of a playing voice.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Whether the voice is still sounding at `now`.
    virtual bool IsPlaying(VoiceId voice, double now) const = 0;
    // Stops everything.
    virtual void StopAll(double now) = 0;
    // Silences (or unsilences) all output; voices keep running.
    virtual void SetMuted(bool muted) = 0;
    // Short name for logs ("mixer", "recording").
    virtual const char* name() const = 0;
};

}  // namespace engine
