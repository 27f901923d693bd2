/*
 * Finds a sound file's rate, channels and frame count, choosing the reader by extension alone. WAV
 * files are decoded in full to count their bytes, while Ogg files are asked for their total.
 * Either reader gives nullopt rather than a format with a rate of zero or less.
 */
#include "engine/audio/AudioFileInfo.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

std::string LowerExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // Lets ".WAV" match ".wav". The unsigned char parameter matters because std::tolower is
    // undefined for negative values other than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

std::optional<AudioFileInfo> ReadWav(const std::filesystem::path& file) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    // SDL decodes PCM, float, ADPCM and the extensible header alike.
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &bytes)) return std::nullopt;
    // Only the byte count and spec are needed, so the samples are freed before any return below.
    SDL_FreeWAV(buffer);
    // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes, so 176400 bytes give 44100 frames, one
    // second at 44100 Hz.
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (spec.freq <= 0 || frameBytes <= 0) return std::nullopt;
    return AudioFileInfo{spec.freq, spec.channels,
                         static_cast<int64_t>(bytes / static_cast<Uint32>(frameBytes))};
}

std::optional<AudioFileInfo> ReadOgg(const std::filesystem::path& file) {
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0) return std::nullopt;
    std::optional<AudioFileInfo> info;
    const vorbis_info* vi = ov_info(&vf, -1);
    const ogg_int64_t frames = ov_pcm_total(&vf, -1);  // exact, from the last granule position
    // ov_pcm_total returns a negative code on failure. Zero frames is accepted and gives length 0.
    if (vi && vi->rate > 0 && frames >= 0) {
        info =
            AudioFileInfo{static_cast<int>(vi->rate), vi->channels, static_cast<int64_t>(frames)};
    }
    ov_clear(&vf);
    return info;
}

}  // namespace

std::optional<AudioFileInfo> AudioFileInfo::Read(const std::filesystem::path& file) {
    const std::string ext = LowerExtension(file);
    if (ext == ".wav") return ReadWav(file);
    if (ext == ".ogg") return ReadOgg(file);
    return std::nullopt;
}

}  // namespace engine
