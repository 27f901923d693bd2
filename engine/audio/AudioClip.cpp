/*
 * Describes a sound by name, file and length without holding its samples. At start-up a static
 * initializer registers a loader with Resources; that loader asks AudioFileInfo for the format and
 * builds the clip from it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Registered at start-up; length() lives in this file, so every user of clips links it.
[[maybe_unused]] const bool g_registered = [] {
    AudioClip::RegisterLoader();
    return true;
}();

}  // namespace

AudioClip::AudioClip(std::filesystem::path file, double length, int frequency, int channels)
    : file_(std::move(file)), length_(length), frequency_(frequency), channels_(channels) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, double lengthSeconds) {
    // A clip made in code has an empty path and zero frequency and channels. A negative or NaN
    // length fails the comparison and becomes 0.
    auto clip = std::make_shared<AudioClip>(std::filesystem::path{},
                                            lengthSeconds > 0 ? lengthSeconds : 0, 0, 0);
    clip->SetName(std::move(name));
    return clip;
}

// Rounded to float; timing code uses lengthExact() to keep the double.
float AudioClip::length() const {
    return static_cast<float>(length_);
}

void AudioClip::RegisterLoader() {
    Resources::RegisterLoader<AudioClip>(
        {".ogg", ".wav"},
        [](const std::filesystem::path& file, std::string_view path) -> std::shared_ptr<AudioClip> {
            const auto info = AudioFileInfo::Read(file);
            if (!info) {
                Log::Warning("AudioClip: cannot read '{}' ({})", std::string(path), file.string());
                return nullptr;
            }
            return std::make_shared<AudioClip>(file, info->length(), info->frequency,
                                               info->channels);
        });
}

}  // namespace engine
