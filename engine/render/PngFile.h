#pragma once
// PngFile: a surface written as a PNG file, or nothing. The picture is encoded in memory
// first, then written with every write and the close checked: a full disk or a device that
// refuses (/dev/full) is a failure, and a regular file left half-written is removed.
#include <filesystem>
#include <string>

struct SDL_Surface;

namespace engine {

class PngFile {
public:
    // True when `file` holds the whole PNG; false with `error` saying why (and no partial file).
    static bool Write(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
