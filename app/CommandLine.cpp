/*
 * Declares the program's options on a CLI11 app and turns a command line into a filled
 * CommandLineOptions. AddOptions binds the options to the struct's fields by reference, so parsing
 * writes into the caller's object and an option left out keeps its field's default. Checks run
 * before a value is stored. Help, version and errors reach ParseCommandLine as one kind of
 * exception, which becomes run = false and an exit code; the struct may then be partly filled.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grovekeep {

namespace {

// A whole number from 0 to `max`, said the way a person would ("-5" and "x" alike).
CLI::Validator WholeNumber(std::string what, unsigned long long max) {
    // CLI11 reads an empty return as accepted and other text as the error message. The lambda
    // copies what and max because it runs later, during the parse.
    return CLI::Validator(
        [what, max](std::string& text) -> std::string {
            // Ten digits are enough for both limits used below, INT_MAX and UINT32_MAX, and few
            // enough that stoull cannot overflow. "4294967296" passes this test and then fails
            // against max; "-5" fails here, before stoull could wrap it to a huge number.
            bool digits = !text.empty() && text.size() <= 10 &&
                          text.find_first_not_of("0123456789") == std::string::npos;
            if (digits && std::stoull(text) <= max) return {};
            return "expected " + what + " (a whole number from 0 to " + std::to_string(max) +
                   "), not '" + text + "'";
        },
        "N");
}

constexpr int kMaxSide = 16384;  // pixels: SDL's largest texture side

// "1280x720" as (1280, 720): two whole numbers from 1 to kMaxSide, read by CLI11's own
// number conversion; nullopt for anything else.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    // "1280x720" splits into two parts; "1280" gives one and "1x2x3" three, and both are refused.
    const std::vector<std::string> sides = CLI::detail::split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    std::pair<int, int> size;
    // Pairs the text of a side with the int it fills, so one body converts and checks width and
    // height.
    for (auto [side, value] : {std::pair{&sides[0], &size.first}, {&sides[1], &size.second}}) {
        // The digit test comes first and keeps out signs and spaces. The conversion then fails on
        // a number too large for int, and the range test refuses 0 and 16385.
        if (side->empty() || side->find_first_not_of("0123456789") != std::string::npos ||
            !CLI::detail::lexical_cast(*side, *value) || *value < 1 || *value > kMaxSide)
            return std::nullopt;
    }
    return size;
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
           [&o](const std::string& text) {
               // Parsed a second time because a check returns a message, not the pair. Without
               // --size both fields stay 0.
               const auto size = ParseSize(text);  // checked below, before this runs
               o.width = size->first;
               o.height = size->second;
           },
           "Window or off-screen size in pixels, WxH (default 1280x720; headless 1920x1080)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                if (ParseSize(text)) return {};
                return "expected WxH with sizes from 1 to " + std::to_string(kMaxSide) +
                       ", e.g. 1280x720, not '" + text + "'";
            },
            "WxH"));
    app.add_option("--screenshot", o.screenshot,
                   "Write the screen as a PNG to FILE at --at-frame, then exit");
    app.add_option("--at-frame", o.screenshotFrame, "Frame of the --screenshot (default 10)")
        ->check(WholeNumber("a frame number", INT_MAX));
    app.add_option("--card", o.card,
                   "Play one study card full-window (resource name: hedgehog, owl, ...)");
    // No range check here: a whole number outside 1 to 16 gets through and is left to the play
    // scene.
    app.add_option("--level", o.level,
                   "Open the play scene on level N (1-16; another number plays the default level)");
    app.add_option("--ui-lang", o.uiLang,
                   "Interface language for this run (the cards' language follows)")
        ->check(CLI::IsMember({"ru", "uk"}));
    // Kept as text rather than bool so that empty can mean not given, which lets RegisterCardScene
    // leave the stored setting alone.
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
    // These names are matched again in MenuScene.cpp, by DialogByName and the start callback. A
    // name added here alone would pass the check and open nothing.
    app.add_option("--popup", o.popup,
                   "Open a popup on the menu at start (for screenshots): the parental gate, the "
                   "locked-level notice, the welcome, or a dialog as it looks once open: "
                   "settings, About, rating, feedback, the like-question")
        ->check(CLI::IsMember(
            {"gate", "locked", "welcome", "settings", "about", "rate", "feedback", "like"}));
    app.add_flag("--demo", o.demo, "Start the engine's UI demo instead of the level menu");
    // Refusing 0 leaves the field's default 0 free to mean that no exam was asked for.
    app.add_option("--exam", o.exam, "Open the exam of level N directly (1 = the first level)")
        ->check(CLI::PositiveNumber);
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
        // exit() prints the help, version or error text and returns the code: 0 for help and
        // version, non-zero for an error.
        return {false, app.exit(e)};
    }
    return {};
}

}  // namespace grovekeep
