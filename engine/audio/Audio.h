#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioTimeline.h"

namespace engine {

class AudioClip;

// The process's audio output: one backend (recording unless the window
// program installs the mixer) and the timeline of every sound started, which
// is kept whatever the backend. Times are clock seconds since start-up
// (audio ignores Time::timeScale; headless the manual clock makes them exact).
class Audio {
public:
    // Starts a clip for the named source; volume 0..1 as asked (listener volume applied by the
    // caller); it is heard, and recorded in the timeline, times the master volume.
    static VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop,
                        std::string_view source);
    static void Stop(VoiceId voice);
    // A playing voice's volume as asked (heard times the master volume).
    static void SetVolume(VoiceId voice, float volume);
    // The volume every sound is heard at, in [0, 1] (1 at start; 0 silences): obeyed at once
    // by the sounds playing and by every sound started later.
    static void SetMasterVolume(float volume);
    static float masterVolume();
    static bool IsPlaying(VoiceId voice);

    // The timeline of started sounds (cleared by ProcessState::ResetAll).
    static AudioTimeline& timeline();
    static AudioBackend& backend();
    // Replaces the backend; everything playing stops. nullptr puts the recording backend back.
    static void UseBackend(std::unique_ptr<AudioBackend> backend);
    // Opens SDL_mixer as the backend; false (recording stays, one warning logged) when the
    // device cannot be opened.
    static bool UseMixer(bool muted);
    // Opens SDL_mixer on a worker thread, so that no frame waits for the sound device (SDL
    // waits a while for devices to appear); the mixer takes over at the start of the first
    // frame after it opened, sounds started before it are silent. Muted, nothing is opened:
    // the recording backend keeps every sound's time. Engine::Shutdown waits for the thread.
    static void OpenMixerInBackground(bool muted);
    // Silences the output (the --mute switch); sounds still run and end on time.
    static void SetMuted(bool muted);
    // The clock audio runs on: Time::realtimeSinceStartupAsDouble().
    static double Now();
};

}  // namespace engine
