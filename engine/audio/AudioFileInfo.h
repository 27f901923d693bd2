#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

// Format and exact length of a sound file, read without playing it, so that a
// clip's length is known headless too.
struct AudioFileInfo {
    int frequency = 0;  // sample frames per second
    int channels = 0;
    int64_t frames = 0;  // sample frames in the whole file

    // Length in seconds: frames / frequency (0 for an empty or unknown format).
    double length() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0.0; }

    // Reads a ".wav" (any format SDL decodes) or ".ogg" (Ogg Vorbis) file;
    // nullopt when the file is missing, of another type, or malformed.
    static std::optional<AudioFileInfo> Read(const std::filesystem::path& file);
};

}  // namespace engine
