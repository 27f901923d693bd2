/*
 * Plays sounds through one replaceable backend and records each start, stop and volume change in a
 * timeline that outlives a change of backend. The volume asked for is kept per voice, apart from
 * the volume heard, so that a new master volume can be applied to running sounds. A mixer opened
 * on the worker thread waits in a slot guarded by a mutex until AdoptOpenedMixer installs it. The
 * state itself has no lock, so the worker hands its result over instead of installing it.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/BackgroundThread.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/platform/SdlThreadState.h"

namespace engine {
namespace {

struct State {
    // Never null: it begins as the recording backend, and UseBackend puts one back when given
    // nullptr, so callers use it without a check.
    std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingAudioBackend>();
    AudioTimeline timeline;
    bool muted = false;
    float master = 1;
    // The volume each started voice asked for, for a change of the master volume.
    std::unordered_map<VoiceId, float> asked;
};

// The mixer opened by the worker thread, waiting for the main thread.
struct Opener {
    BackgroundThread thread;
    std::mutex mutex;
    std::unique_ptr<AudioBackend> opened;
};

// Never deleted, so the mutex and the slot outlast static destruction.
Opener& O() {
    static auto* opener = new Opener;
    return *opener;
}

void AdoptOpenedMixer() {
    std::unique_ptr<AudioBackend> mixer;
    {
        std::lock_guard lock(O().mutex);
        // Moved out under the lock and installed after it is released. A second call finds the
        // slot empty and does nothing, so the posted call and the shutdown hook may both run.
        mixer = std::move(O().opened);
    }
    if (mixer) Audio::UseBackend(std::move(mixer));
}

// Never destroyed: sources of scenes torn down at process exit still stop through it.
State& S() {
    static auto* state = new State;
    return *state;
}
const ProcessStateEntry kReset{"Audio", ProcessLayer::Engine, [] {
                                   S().backend->StopAll(0);
                                   // Also drops an installed mixer, forgets the asked volumes,
                                   // unmutes and sets the master volume back to 1.
                                   S() = State{};
                               }};

}  // namespace

double Audio::Now() {
    return Time::realtimeSinceStartupAsDouble();
}

VoiceId Audio::Play(const AudioClip& clip, float volume, float pitch, bool loop,
                    std::string_view source) {
    State& s = S();
    const double now = Now();
    // Asked 0.5 with a master of 0.4 is heard at 0.2; the map keeps 0.5, so raising the master to
    // 1 later gives 0.5 again.
    const float heard = volume * s.master;
    const VoiceId voice = s.backend->Start(clip, heard, pitch, loop, now);
    if (voice != 0) {
        // Voices that ran out are forgotten now and then, not one by one.
        if (s.asked.size() > 256) {
            for (auto it = s.asked.begin(); it != s.asked.end();)
                it = s.backend->IsPlaying(it->first, now) ? std::next(it) : s.asked.erase(it);
        }
        s.asked[voice] = volume;
    }
    // Which sound played when, for the --log file (Debug: not on the console).
    Log::Debug("audio: {} '{}' ({:.2f} s) from {}", loop ? "loop" : "play",
               clip.resourcePath().empty() ? clip.name() : clip.resourcePath(), clip.lengthExact(),
               source);
    AudioTimeline::Entry entry;
    entry.time = now;
    entry.clip = clip.name();
    entry.source = std::string(source);
    entry.volume = heard;
    entry.loop = loop;
    entry.pitch = pitch;
    entry.length = clip.lengthExact();
    entry.voice = voice;
    s.timeline.Record(std::move(entry));
    return voice;
}

void Audio::Stop(VoiceId voice) {
    if (voice == 0) return;
    // Forgotten first, so a later change of the master volume no longer reaches this voice.
    S().asked.erase(voice);
    const double now = Now();
    S().backend->Stop(voice, now);
    S().timeline.MarkStopped(voice, now);
}

void Audio::SetVolume(VoiceId voice, float volume) {
    if (voice == 0) return;
    State& s = S();
    s.asked[voice] = volume;
    s.backend->SetVolume(voice, volume * s.master);
    s.timeline.MarkVolume(voice, volume * s.master, Now());
}

void Audio::SetMasterVolume(float volume) {
    State& s = S();
    // Out-of-range values are clamped: 1.5 becomes 1 and -1 becomes 0.
    s.master = std::clamp(volume, 0.0f, 1.0f);
    const double now = Now();
    for (auto it = s.asked.begin(); it != s.asked.end();) {
        // Finished voices are dropped here, so they get no volume mark in the timeline.
        if (!s.backend->IsPlaying(it->first, now)) {
            it = s.asked.erase(it);
            continue;
        }
        // Computed from the asked volume, not the last one heard; otherwise a master of 0 could
        // not be undone.
        s.backend->SetVolume(it->first, it->second * s.master);
        s.timeline.MarkVolume(it->first, it->second * s.master, now);
        ++it;
    }
}

float Audio::masterVolume() {
    return S().master;
}

bool Audio::IsPlaying(VoiceId voice) {
    return voice != 0 && S().backend->IsPlaying(voice, Now());
}

AudioTimeline& Audio::timeline() {
    return S().timeline;
}

AudioBackend& Audio::backend() {
    return *S().backend;
}

void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) {
    State& s = S();
    // The old backend is stopped before the assignment destroys it, and the new one then takes
    // over the remembered mute state.
    s.backend->StopAll(Now());
    s.backend = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
    s.backend->SetMuted(s.muted);
}

bool Audio::UseMixer(bool muted) {
    // Kept even when opening fails, so it applies to a backend installed later. Unlike
    // OpenMixerInBackground, this opens the device even when muted.
    S().muted = muted;
    auto mixer = MixerAudioBackend::Open(muted);
    if (!mixer) return false;
    UseBackend(std::move(mixer));
    // Close the device while SDL is still up, not at static destruction.
    Engine::AddShutdownHook("Audio", [] { UseBackend(nullptr); });
    return true;
}

void Audio::OpenMixerInBackground(bool muted) {
    S().muted = muted;
    if (muted) {
        Log::Info("audio: muted, no sound device opened");
        return;
    }
    Opener& o = O();
    // One worker per process: a repeated call still updates the mute state but starts no second
    // thread and adds no second hook.
    if (o.thread.started()) return;
    o.thread.Start([] {
        SdlThreadState sdl;
        // Opened unmuted; UseBackend applies the current mute state on adoption, so a SetMuted
        // made during the opening still counts.
        auto mixer = MixerAudioBackend::Open(false);
        if (!mixer) return;
        {
            std::lock_guard lock(O().mutex);
            O().opened = std::move(mixer);
        }
        MainThread::Post(AdoptOpenedMixer);
    });
    // Close the device while SDL is still up, not at static destruction.
    Engine::AddShutdownHook("Audio", [] {
        // The order matters: after the join no mixer can arrive late, adopting takes one whose
        // posted call has not run, and UseBackend(nullptr) then destroys it.
        O().thread.Join();
        AdoptOpenedMixer();
        UseBackend(nullptr);
    });
}

void Audio::SetMuted(bool muted) {
    // Remembered as well as applied, because UseBackend passes it on to the next backend.
    S().muted = muted;
    S().backend->SetMuted(muted);
}

}  // namespace engine
