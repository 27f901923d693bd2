#pragma once
// The program's command line. Adding an option: a field here, one line in AddOptions
// (CommandLine.cpp), and a row in the README's table.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace grovekeep {

struct CommandLineOptions {
    bool headless = false;         // --headless: no window, manual clock
    int frames = -1;               // --frames N: run N frames, then exit (-1: until quit)
    std::optional<uint32_t> seed;  // --seed S: seed of Random
    std::string logFile;           // --log FILE: also write every log line to FILE
    std::string dataDir;           // --data-dir DIR: the content pack's folder
    std::string prefsFile;         // --prefs FILE: the preferences file
    std::string systemLanguage;    // --system-language NAME: pretend the device language
    bool mute = false;             // --mute: silence the window's sound (sounds still run)
    bool fullscreen = false;       // --fullscreen: desktop fullscreen (--windowed: the default)
    int width = 0, height = 0;     // --size WxH: window (1280x720) or headless (1920x1080) size
    std::string screenshot;        // --screenshot FILE: write the screen as PNG, then exit
    int screenshotFrame = 10;      // --at-frame N: the frame of the screenshot
    std::string card;              // --card RESNAME: play one study card full-window
    std::optional<int> level;      // --level N: open the play scene on level N (1-16)
    std::string uiLang;            // --ui-lang ru|uk: interface language for this run
    std::string phonics;           // --phonics on|off: spell by reading pieces (stored)
    std::string series;            // --series on|off: letters left to right (stored)
    std::string analytics;         // --analytics on|off: keep usage events locally (stored)
    std::string remoteSettings;    // --remote-settings FILE|URL: where tuning values come from
    bool autoplay = false;         // --autoplay: an automated child plays (card, level, exam, menu)
    int autoplayLevels = 1;  // --autoplay-levels N: levels it plays before it stays on the menu
    std::string popup;       // --popup gate|locked|welcome|settings|...: open it at start
    bool demo = false;       // --demo: start the engine's UI demo instead of the menu
    int exam = 0;            // --exam N: open the exam of level N (1 = the first)
    bool debugPositions = false;  // --debug-positions: log letter and slot positions
};

// Declares every option on app, bound to the fields of options.
void AddOptions(CLI::App& app, CommandLineOptions& options);

// The exit status of a command line that cannot be read.
inline constexpr int kUsageError = 2;

struct ParseResult {
    bool run = true;  // false: --help, --version or an error was handled; exit with exitCode
    int exitCode = 0;
};

// The smallest side of a window or off-screen screen, in pixels: a card's letter slots are
// about 0.15 of the short side apart, and at 320 that is 48 pixels, the smallest target a
// child's finger or a mouse can take.
inline constexpr int kMinimumSide = 320;
// Raises a side below kMinimumSide to it; true when it changed one.
bool ClampToPlayableSize(int& width, int& height);

// No --card, --level, --exam or --demo: the run begins on the level menu.
bool StartsOnTheMenu(const CommandLineOptions& options);
// How many levels the automated child may start from the menu in this run: --autoplay-levels,
// less the level or exam the run began with; 0 without --autoplay.
int MenuAutoplayLevels(const CommandLineOptions& options);

// Parses argv into options; prints help, version or the error itself.
ParseResult ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options);

}  // namespace grovekeep
