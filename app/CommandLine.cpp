#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <climits>
#include <cstdint>
#include <string>

namespace grovekeep {

namespace {

// A whole number from 0 to `max`, said the way a person would ("-5" and "x" alike).
CLI::Validator WholeNumber(std::string what, unsigned long long max) {
    return CLI::Validator(
        [what, max](std::string& text) -> std::string {
            bool digits = !text.empty() && text.size() <= 10 &&
                          text.find_first_not_of("0123456789") == std::string::npos;
            if (digits && std::stoull(text) <= max) return {};
            return "expected " + what + " (a whole number from 0 to " + std::to_string(max) +
                   "), not '" + text + "'";
        },
        "N");
}

}  // namespace

void AddOptions(CLI::App& app, CommandLineOptions& o) {
    app.add_flag("--headless", o.headless,
                 "Run without a window on the manual clock (1/60 s per frame)");
    app.add_option("--frames", o.frames, "Run N frames, then exit with 0")
        ->check(WholeNumber("a number of frames", INT_MAX));
    app.add_option("--seed", o.seed, "Seed of the random generator (same seed, same run)")
        ->check(WholeNumber("a seed", UINT32_MAX));
    app.add_option("--log", o.logFile, "Also write every log line, with its level, to FILE");
    app.add_option("--data-dir", o.dataDir,
                   "Folder of the content pack (default: installed, else source assets/)");
    app.add_option("--prefs", o.prefsFile,
                   "Preferences file (default: $XDG_CONFIG_HOME/grovekeep/prefs.json)");
    app.add_option("--system-language", o.systemLanguage,
                   "Pretend the device language (Russian, uk_UA, ...)");
    app.add_flag("--mute", o.mute,
                 "Silence the sound in a window (sounds still run and end on time)");
    auto* fullscreen =
        app.add_flag("--fullscreen", o.fullscreen, "Open the window fullscreen on the desktop");
    app.add_flag_callback(
           "--windowed", [&o] { o.fullscreen = false; }, "Open a resizable window (the default)")
        ->excludes(fullscreen);
    app.add_option_function<std::string>(
           "--size",
           [&o](const std::string& size) {
               auto x = size.find('x');
               o.width = std::stoi(size.substr(0, x));
               o.height = std::stoi(size.substr(x + 1));
           },
           "Window or off-screen size in pixels, WxH (default 1280x720; headless 1920x1080)")
        ->check(CLI::Validator(
            [](std::string& size) -> std::string {
                auto x = size.find('x');
                bool digits = x != std::string::npos && x > 0 && x + 1 < size.size() && x <= 5 &&
                              size.size() - x - 1 <= 5 &&
                              size.find_first_not_of("0123456789x") == std::string::npos &&
                              size.find('x', x + 1) == std::string::npos;
                if (!digits || std::stoi(size.substr(0, x)) < 1 ||
                    std::stoi(size.substr(x + 1)) < 1)
                    return "expected WxH with positive sizes, e.g. 1280x720";
                return {};
            },
            "WxH"));
    app.add_option("--screenshot", o.screenshot,
                   "Write the screen as a PNG to FILE at --at-frame, then exit");
    app.add_option("--at-frame", o.screenshotFrame, "Frame of the --screenshot (default 10)")
        ->check(WholeNumber("a frame number", INT_MAX));
    app.add_option("--card", o.card,
                   "Play one study card full-window (resource name: hedgehog, owl, ...)");
    app.add_option("--level", o.level,
                   "Open the play scene on level N (1-16; another number plays the default level)");
    app.add_option("--ui-lang", o.uiLang,
                   "Interface language for this run (the cards' language follows)")
        ->check(CLI::IsMember({"ru", "uk"}));
    app.add_option("--phonics", o.phonics,
                   "Spell by reading pieces instead of letter names (stored setting)")
        ->check(CLI::IsMember({"on", "off"}));
    app.add_option("--series", o.series, "Letters must be placed left to right (stored setting)")
        ->check(CLI::IsMember({"on", "off"}));
    app.add_option("--analytics", o.analytics,
                   "Keep usage events in the local analytics file (stored setting)")
        ->check(CLI::IsMember({"on", "off"}));
    app.add_option("--remote-settings", o.remoteSettings,
                   "Tuning values from a JSON FILE or an http(s) URL "
                   "(default: $XDG_CONFIG_HOME/grovekeep/remote-settings.json)");
    app.add_flag("--autoplay", o.autoplay,
                 "An automated child plays with pointer events: the card, the level, or from the "
                 "menu");
    app.add_flag("--demo", o.demo, "Start the engine's UI demo instead of the level menu");
    app.add_flag("--debug-positions", o.debugPositions,
                 "Log window positions (top-left pixels) of loose letters and their slots");
}

ParseResult ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options) {
    CLI::App app{"Grovekeep: a learn-to-read game for children 3-7", "grovekeep"};
    app.set_version_flag("--version", std::string("grovekeep ") + GROVEKEEP_VERSION +
                                          " (version code " +
                                          std::to_string(GROVEKEEP_VERSION_CODE) + ")");
    AddOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return {false, app.exit(e)};
    }
    return {};
}

}  // namespace grovekeep
