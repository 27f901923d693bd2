#pragma once
// PlayerPrefs: the typed key-value store (int, float, string) kept in a JSON file,
// by default $XDG_CONFIG_HOME/<product>/prefs.json (else ~/.config/<product>/prefs.json).
// Loaded on first use. Save() is atomic (AtomicFile): a crash leaves the old or the new
// file, never a torn one. Unsaved values are written at a normal exit
// (Engine::Shutdown). A file of ours that cannot be parsed (damaged, cut short, of an
// unexpected layout) is renamed aside with a timestamp, an error is logged and the store
// starts empty; a file that is not ours (not JSON, another program's JSON) is refused: it
// is neither moved nor written, and refusal() says why. Reading a key stored with another type
// returns the default. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes every value now (atomically); false, with an error log, when it fails. Values
    // unchanged since the file was read or last written (a set to the same value changes
    // nothing) are not written again.
    static bool Save();
    // Save(), soon: at the start of the frame after the next one, once for every call made
    // until then (the saves of a start-up go after its first frame is shown). A normal exit
    // and ProcessState::ResetAll save what is asked for and not yet saved.
    static void SaveSoon();
    // Saves when something changed since the last save (the normal-exit flush).
    static bool SaveIfDirty();
    static bool dirty();

    // Uses file from now on; the values in memory are dropped and read from it on next use.
    static void SetPath(std::filesystem::path file);
    static const std::filesystem::path& path();
    // Empty when the file is usable (ours, or none yet); else why it is not a preferences
    // file, and nothing is saved to it. Loads the file when it is not loaded yet.
    static std::string refusal();
    // XdgDirs::ConfigHome() / "prefs.json" (the product's folder, see Product).
    static std::filesystem::path DefaultPath();
};

}  // namespace engine
