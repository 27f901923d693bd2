#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

// A sound: its name, exact length and the file it plays from. Loaded through
// Resources from ".ogg" (Ogg Vorbis) and ".wav"; the length is read from the
// file's own sample count, so it is exact headless too.
class AudioClip : public Asset {
public:
    // A clip of a file whose format was read (use Resources::Load instead).
    AudioClip(std::filesystem::path file, double length, int frequency, int channels);
    // A silent clip of the given length, made in code (tests, timing stand-ins).
    static std::shared_ptr<AudioClip> Create(std::string name, double lengthSeconds);

    // Length in seconds.
    float length() const;
    double lengthExact() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // The file it plays from; empty for a clip made in code.
    const std::filesystem::path& file() const { return file_; }

    // Teaches Resources to load AudioClips from ".ogg" and ".wav" (done at start-up;
    // calling it again is harmless).
    static void RegisterLoader();

private:
    std::filesystem::path file_;
    double length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
};

}  // namespace engine
