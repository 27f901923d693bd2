#pragma once
// Pictures decoded on worker threads ahead of their first use. Decoding the PNGs of a
// scene is most of a start-up's time on the main thread; started before the window opens,
// it runs beside the window's creation, and Texture::LoadFile takes the decoded pixels
// instead of decoding them again.
#include <filesystem>
#include <vector>

struct SDL_Surface;

namespace engine {

class PicturePrefetch {
public:
    // Starts decoding every .png and .jpg directly in each folder; returns at once.
    static void Start(const std::vector<std::filesystem::path>& folders);
    // The decoded picture of `file` (in the textures' CPU format), waiting for it while it
    // is decoded; nullptr when it was not asked for or could not be decoded. The caller owns it.
    static SDL_Surface* Take(const std::filesystem::path& file);
    // Frees what nobody took (the start is over), after the workers are done.
    static void DropUntaken();
    // Pictures asked for and not taken yet, and how many of them are decoded (tests).
    static int pending();
    static int decoded();
};

}  // namespace engine
