/*
 * Turns clips into SDL_mixer chunks and plays them on channels that are reused once their sound
 * has ended. Start gets a chunk from ChunkFor and a channel from FreeChannel, then notes the voice
 * in both owners_ and voices_. Because a channel outlives its voices, Stop, SetVolume, IsPlaying
 * and SetMuted check that owners_ still names the voice before trusting the channel. Chunks stay
 * in chunks_ until the destructor frees them.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#if !defined(__EMSCRIPTEN__)  // a browser has no ALSA: its sound is the page's AudioContext
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 16;

// A chunk over a buffer of our own, freed by Mix_FreeChunk.
Mix_Chunk* MakeChunk(Uint8* buffer, Uint32 bytes) {
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    // Tells Mix_FreeChunk to release abuf as well, through SDL's allocator, so the buffer must
    // come from SDL_malloc or SDL_calloc.
    chunk->allocated = 1;
    chunk->abuf = buffer;
    chunk->alen = bytes;
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

#if !defined(__EMSCRIPTEN__)
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(bool muted) {
    // libasound prints every failed probe of a missing card on stderr; the one line that
    // matters is ours (no sound device).
#if !defined(__EMSCRIPTEN__)
    snd_lib_error_set_handler(IgnoreAlsaMessage);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("audio: no sound device ({}); playing silently", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("audio: no sound device ({}); playing silently", Mix_GetError());
        // Undoes the earlier steps in reverse, so a failed open does not keep the audio subsystem
        // initialised.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // Silence and Resampled build raw samples, so they need the rate, format and channel count the
    // mixer reports, not those asked for.
    Mix_QuerySpec(&frequency, &format, &channels);
    Log::Info("audio: mixer open at {} Hz, {} channels{}", frequency, channels,
              muted ? ", muted" : "");
    return std::unique_ptr<MixerAudioBackend>(
        new MixerAudioBackend(muted, frequency, channels, format));
}

MixerAudioBackend::MixerAudioBackend(bool muted, int frequency, int channels, uint16_t format)
    : muted_(muted), frequency_(frequency), channels_(channels), format_(format) {
    // One slot per channel; 0 means that no voice has used it yet, as ids start at 1.
    owners_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops before the chunks go, and the chunks go before the mixer and the audio
    // subsystem close.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::ToMixerVolume(float volume) const {
    if (muted_) return 0;
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64 and anything above 1 stays at 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

Mix_Chunk* MixerAudioBackend::Silence(double seconds) const {
    // A frame holds one sample per channel: 16-bit stereo takes 4 bytes, so 0.5 s at 44100 Hz is
    // 22050 frames or 88200 bytes. At least one frame is made, even for a clip of zero length.
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format_) / 8) * channels_;
    const Uint32 bytes = static_cast<Uint32>(std::max(1.0, std::round(seconds * frequency_))) *
                         static_cast<Uint32>(frameBytes);
    auto* buffer = static_cast<Uint8*>(SDL_calloc(1, bytes));
    // Unsigned 8-bit silence is the middle value, not zero.
    if (format_ == AUDIO_U8) std::memset(buffer, 0x80, bytes);
    return MakeChunk(buffer, bytes);
}

Mix_Chunk* MixerAudioBackend::Resampled(const Mix_Chunk& chunk, float pitch) const {
    // Only the 16-bit output we open by default is resampled; others play unpitched.
    if (format_ != AUDIO_S16SYS || channels_ <= 0) return nullptr;
    const auto* in = reinterpret_cast<const Sint16*>(chunk.abuf);
    const size_t inFrames = chunk.alen / (sizeof(Sint16) * static_cast<size_t>(channels_));
    // Interpolation reads a frame and its successor, so fewer than two cannot be resampled.
    if (inFrames < 2) return nullptr;
    // Pitch 2 turns 1000 frames into 500; pitch 0.5 turns them into 2000.
    const size_t outFrames =
        std::max<size_t>(1, static_cast<size_t>(static_cast<double>(inFrames) / pitch));
    const Uint32 bytes =
        static_cast<Uint32>(outFrames * sizeof(Sint16) * static_cast<size_t>(channels_));
    auto* out = static_cast<Sint16*>(SDL_malloc(bytes));
    for (size_t f = 0; f < outFrames; ++f) {
        const double pos = static_cast<double>(f) * pitch;
        // Keeps i + 1 inside the input. With 4 frames at pitch 0.5, output frame 7 sits at 3.5: i
        // is held at 2 and frac at 1, which yields the last input frame.
        const size_t i = std::min(static_cast<size_t>(pos), inFrames - 2);
        const double frac = std::min(1.0, pos - static_cast<double>(i));
        for (int c = 0; c < channels_; ++c) {
            const double a = in[i * static_cast<size_t>(channels_) + static_cast<size_t>(c)];
            const double b = in[(i + 1) * static_cast<size_t>(channels_) + static_cast<size_t>(c)];
            out[f * static_cast<size_t>(channels_) + static_cast<size_t>(c)] =
                static_cast<Sint16>(std::lround(a + (b - a) * frac));
        }
    }
    return MakeChunk(reinterpret_cast<Uint8*>(out), bytes);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip, float pitch) {
    const std::string key = clip.file().empty() ? "silence:" + clip.name() : clip.file().string();
    // Pitches are told apart to a thousandth: 1.26 gives 1260, while 1.0004 gives 1000 and plays
    // the unpitched chunk.
    const int pitchKey = static_cast<int>(std::lround(pitch * 1000));
    if (auto it = chunks_.find({key, pitchKey}); it != chunks_.end()) return it->second;

    Mix_Chunk* chunk = nullptr;
    if (pitchKey != 1000) {
        if (Mix_Chunk* base = ChunkFor(clip, 1.f)) chunk = Resampled(*base, pitch);
        // The base chunk is returned without being stored under this pitch too, since the
        // destructor would then free it twice. The recursion ends at once because pitch 1 gives
        // the key 1000.
        if (!chunk) return ChunkFor(clip, 1.f);
    } else if (clip.file().empty()) {
        chunk = Silence(clip.length());  // a clip made in code: silent, but of its length
    } else {
        chunk = Mix_LoadWAV(clip.file().string().c_str());
        if (!chunk) {
            Log::Warning("audio: cannot decode {}: {}", clip.file().string(), Mix_GetError());
            // The silence is cached like a decoded clip, so the warning comes once per file and
            // the voice still lasts the clip's length.
            chunk = Silence(clip.length());
        }
    }
    chunks_[{key, pitchKey}] = chunk;
    return chunk;
}

int MixerAudioBackend::FreeChannel() {
    const int allocated = static_cast<int>(owners_.size());
    for (int ch = 0; ch < allocated; ++ch) {
        if (!Mix_Playing(ch)) return ch;
    }
    // With 16 channels busy this asks for 32, and the first new one, index 16, is returned.
    const int grown = Mix_AllocateChannels(allocated * 2);
    owners_.resize(static_cast<size_t>(grown), 0);
    Log::Info("audio: mixer channels grown to {}", grown);
    return grown > allocated ? allocated : -1;
}

VoiceId MixerAudioBackend::Start(const AudioClip& clip, float volume, float pitch, bool loop,
                                 double) {
    // An id is used up even when nothing can play; Stop, SetVolume and IsPlaying then find no such
    // voice and do nothing or answer false.
    const VoiceId id = next_++;
    Mix_Chunk* chunk = ChunkFor(clip, pitch > 0 ? pitch : 1.f);
    const int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) return id;
    // A channel keeps the volume of its previous sound, so the new one is set before playback
    // begins.
    Mix_Volume(channel, ToMixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("audio: cannot play {}: {}", clip.name(), Mix_GetError());
        return id;
    }
    owners_[static_cast<size_t>(channel)] = id;
    // Drops voices whose channel has just been taken over, which keeps voices_ to one entry per
    // channel at most. If voice 3 ended on channel 0 and voice 9 starts there, owners_[0] is 9 and
    // entry 3 goes. It must follow the owners_ update.
    std::erase_if(voices_, [this](const auto& kv) {
        return owners_[static_cast<size_t>(kv.second.channel)] != kv.first;
    });
    voices_[id] = Voice{channel, volume};
    return id;
}

void MixerAudioBackend::Stop(VoiceId voice, double) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (owners_[static_cast<size_t>(it->second.channel)] == voice)
        Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || owners_[static_cast<size_t>(it->second.channel)] != voice) return;
    // The requested volume is kept even while muted, so SetMuted(false) can restore it.
    it->second.volume = volume;
    Mix_Volume(it->second.channel, ToMixerVolume(volume));
}

bool MixerAudioBackend::IsPlaying(VoiceId voice, double) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const int channel = it->second.channel;
    // Mix_Playing tells that the channel sounds, not for which voice.
    return owners_[static_cast<size_t>(channel)] == voice && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::StopAll(double) {
    Mix_HaltChannel(-1);
    // owners_ may keep old ids: lookups start from voices_, and next_ goes on counting, so no id
    // comes back.
    voices_.clear();
}

void MixerAudioBackend::SetMuted(bool muted) {
    // Set first because ToMixerVolume reads it. Muted voices run on at volume 0, so unmuting picks
    // them up mid-sound.
    muted_ = muted;
    for (const auto& [id, voice] : voices_) {
        if (owners_[static_cast<size_t>(voice.channel)] == id)
            Mix_Volume(voice.channel, ToMixerVolume(voice.volume));
    }
}

}  // namespace engine
