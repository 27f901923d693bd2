/*
 * Turns argv into CommandLineOptions and decides whether the program should run or exit, and with
 * which status. AddOptions ties each option to a field and attaches validators, which CLI11 runs
 * on the text before it is converted or passed to a callback. ParseCommandLine calls it, parses,
 * and maps CLI11's exceptions to a ParseResult. An option that isn't given leaves its field at the
 * default, and StartsOnTheMenu and MenuAutoplayLevels read those defaults as "not given", so they
 * make sense after parsing.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/FileLocations.h"

namespace grovekeep {

namespace {

// The one reading of a number on this command line: decimal digits only (no sign, blank,
// "0x" or exponent), from `min` to `max`; nullopt for anything else.
std::optional<long long> ParseWholeNumber(const std::string& text, long long min, long long max) {
    // Eighteen digits at most, so the largest text, 999999999999999999, still fits a long long and
    // std::stoll can't throw. Leading zeros pass: "007" reads as 7.
    if (text.empty() || text.size() > 18 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const long long value = std::stoll(text);
    if (value < min || value > max) return std::nullopt;
    return value;
}

// A whole number from `min` to `max`, said the way a person would ("-5" and "x" alike).
CLI::Validator WholeNumber(std::string what, long long max, long long min = 0) {
    // CLI11 takes an empty string from a validator as success and any other as the error message.
    // The lambda captures by value because it outlives this call; "N" is the placeholder shown in
    // the help.
    return CLI::Validator(
        [what, min, max](std::string& text) -> std::string {
            if (ParseWholeNumber(text, min, max)) return {};
            return "expected " + what + " (a whole number from " + std::to_string(min) + " to " +
                   std::to_string(max) + "), not '" + text + "'";
        },
        "N");
}

constexpr int kMaxSide = 16384;  // pixels: SDL's largest texture side
constexpr int kLevels = 16;      // the menu's levels, numbered from 1

// A level as the menu numbers it. Beyond the last the scene itself refuses it (logged) and
// plays its default level, so a content pack with fewer levels is refused the same way.
CLI::Validator LevelNumber() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // The upper bound is INT_MAX, not kLevels, so the value fits the int field: 40 passes
            // here and is left to the scene, while 0 and "-1" are refused.
            if (ParseWholeNumber(text, 1, INT_MAX)) return {};
            return "expected a level from 1 to " + std::to_string(kLevels) + ", not '" + text + "'";
        },
        "N");
}

// "1280x720" as (1280, 720): two whole numbers from 1 to kMaxSide; nullopt for anything else.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    // "1280x720" splits into two pieces; "1280" gives one and "1x2x3" three, and both are refused
    // by the count.
    const std::vector<std::string> sides = CLI::detail::split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const auto width = ParseWholeNumber(sides[0], 1, kMaxSide);
    const auto height = ParseWholeNumber(sides[1], 1, kMaxSide);
    if (!width || !height) return std::nullopt;
    // The casts can't lose anything, as both sides are at most kMaxSide.
    return std::pair{static_cast<int>(*width), static_cast<int>(*height)};
}

}  // namespace

// The options keep references to the fields of `o`, so it must live until parsing is over. CLI11
// copies option_defaults into an option when it is added, so the call that sets them has to stay
// ahead of the flags.
void AddOptions(CLI::App& app, CommandLineOptions& o) {
    // A flag is given or not: "--headless=3" or "--mute=yes" is a mistake, not a value.
    app.option_defaults()->disable_flag_override();
    app.add_flag("--headless", o.headless,
                 "Run without a window on the manual clock (1/60 s per frame)");
    // The check refuses negative numbers, which keeps the default -1 free to mean "until quit".
    app.add_option("--frames", o.frames, "Run N frames, then exit with 0")
        ->check(WholeNumber("a number of frames", INT_MAX));
    // The field is an optional, so seed 0 is a real seed and differs from giving none.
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
    // Needs a callback because it clears the field that --fullscreen sets. Giving both is an
    // error, so their order never decides.
    app.add_flag_callback(
           "--windowed", [&o] { o.fullscreen = false; }, "Open a resizable window (the default)")
        ->excludes(fullscreen);
    // One text fills two fields, hence a function instead of a bound variable. The check parses
    // the same text first, which is why the function may dereference the result without testing
    // it.
    app.add_option_function<std::string>(
           "--size",
           [&o](const std::string& text) {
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
    auto* card = app.add_option(
        "--card", o.card, "Play one study card full-window (resource name: hedgehog, owl, ...)");
    auto* level =
        app.add_option("--level", o.level,
                       "Open the play scene on level N (1-16; another number plays the default "
                       "level)")
            ->check(LevelNumber());
    app.add_option("--ui-lang", o.uiLang,
                   "Interface language for this run (the cards' language follows)")
        ->check(CLI::IsMember({"ru", "uk"}));
    // Kept as text rather than a bool so that an empty string can mean "not given" and leave the
    // stored setting as it is.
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
    auto* autoplay =
        app.add_flag("--autoplay", o.autoplay,
                     "An automated child plays with pointer events: the card, the level, or from "
                     "the menu, one level and its exam, then it stays on the menu");
    // At least 1, so the subtraction in MenuAutoplayLevels can't go below 0. Without --autoplay
    // the option is an error instead of being ignored.
    app.add_option("--autoplay-levels", o.autoplayLevels,
                   "With --autoplay: the levels it plays, each with its exam, before it stays on "
                   "the menu (default 1)")
        ->check(WholeNumber("a number of levels", 1000000, 1))
        ->needs(autoplay);
    app.add_option("--popup", o.popup,
                   "Open a popup on the menu at start (for screenshots): the parental gate, the "
                   "locked-level notice, the welcome, or a dialog as it looks once open: "
                   "settings, About, rating, feedback, the like-question")
        ->check(CLI::IsMember(
            {"gate", "locked", "welcome", "settings", "about", "rate", "feedback", "like"}));
    auto* demo =
        app.add_flag("--demo", o.demo, "Start the engine's UI demo instead of the level menu");
    // LevelNumber refuses 0, so the field's default 0 can stand for "not given".
    auto* exam =
        app.add_option("--exam", o.exam, "Open the exam of level N directly (1 = the first level)")
            ->check(LevelNumber());
    // Each of these names the start scene: two of them are a mistake, not a choice to guess.
    const std::vector<CLI::Option*> starts{card, level, exam, demo};
    // Links each of the four with the other three. The a != b test is required: CLI11 throws when
    // an option is told to exclude itself.
    for (CLI::Option* a : starts)
        for (CLI::Option* b : starts)
            if (a != b) a->excludes(b);
    app.add_flag("--debug-positions", o.debugPositions,
                 "Log window positions (top-left pixels) of loose letters and their slots");
}

bool ClampToPlayableSize(int& width, int& height) {
    // Each side is raised on its own, so the proportions may change: 200x900 becomes 320x900 and
    // returns true. An unset size of 0x0 would become 320x320, so defaults have to be filled in
    // before this call.
    const int w = std::max(width, kMinimumSide), h = std::max(height, kMinimumSide);
    const bool changed = w != width || h != height;
    width = w;
    height = h;
    return changed;
}

bool StartsOnTheMenu(const CommandLineOptions& o) {
    // Tests each field against its "not given" value: empty text, no optional, 0 and false.
    return o.card.empty() && !o.level && o.exam <= 0 && !o.demo;
}

int MenuAutoplayLevels(const CommandLineOptions& o) {
    // --card and --demo yield 0 even with --autoplay.
    if (!o.autoplay || !o.card.empty() || o.demo) return 0;
    // A run that begins in a level or exam has already used up one. With --autoplay-levels 3 the
    // menu start gives 3 and --level 2 gives 2; with the default 1, --exam leaves 0 and the child
    // starts nothing from the menu.
    return StartsOnTheMenu(o) ? o.autoplayLevels : o.autoplayLevels - 1;
}

ParseResult ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options) {
    CLI::App app{"Grovekeep: a learn-to-read game for children 3-7", "grovekeep"};
    app.set_version_flag("--version", std::string("grovekeep ") + GROVEKEEP_VERSION +
                                          " (version code " +
                                          std::to_string(GROVEKEEP_VERSION_CODE) + ")");
    AddOptions(app, options);
    // This text is made before parsing, so it can't reflect a --data-dir or --prefs given in the
    // same run.
    app.footer(FileLocationsText());
    try {
        // The handlers below go from specific to general: ExcludesError and ArgumentMismatch both
        // derive from ParseError, which would swallow them if it came first.
        app.parse(argc, argv);
    } catch (const CLI::ExcludesError& e) {
        std::fprintf(stderr,
                     "%s: give only one of --card, --level, --exam and --demo, each "
                     "chooses where the game starts\nRun with --help for more information.\n",
                     e.what());
        return {false, kUsageError};
    } catch (const CLI::ArgumentMismatch& e) {
        // CLI11 names a flag given a value without its dashes; say it the way it was typed.
        const std::string what = e.what();
        // The case is recognised by the ending of CLI11's message, e.g. "headless was given a
        // disallowed flag override". If the library's wording changes, the error falls through to
        // its own message, still with status 2.
        const std::string override = " was given a disallowed flag override";
        // The length test comes first because the sizes are unsigned: subtracting from a shorter
        // message would wrap round to a huge position.
        if (what.size() <= override.size() ||
            what.compare(what.size() - override.size(), override.size(), override) != 0)
            return {false, app.exit(e) == 0 ? 0 : kUsageError};
        // Cutting off the ending leaves the bare name, so "headless" becomes "--headless".
        const std::string flag = "--" + what.substr(0, what.size() - override.size());
        std::string given = flag;
        // Looks for the argument as typed, such as "--headless=3"; rfind with position 0 is a
        // prefix test. The "=" keeps a longer option with the same beginning from matching. If
        // several match, the last is quoted; if none does, the plain flag is.
        for (int i = 1; i < argc; ++i)
            if (std::string(argv[i]).rfind(flag + "=", 0) == 0) given = argv[i];
        std::fprintf(stderr, "%s takes no value: give it alone, not '%s'\n%s\n", flag.c_str(),
                     given.c_str(), "Run with --help for more information.");
        return {false, kUsageError};
    } catch (const CLI::ParseError& e) {
        // --help and --version end well; every other error is a usage error, status 2 as
        // for any command-line tool (CLI11 gives each kind its own code).
        const int code = app.exit(e);
        // app.exit has printed the help, version or error by now, so the caller just exits with
        // this status.
        return {false, code == 0 ? 0 : kUsageError};
    }
    // The default ParseResult: run, with exit code 0.
    return {};
}

}  // namespace grovekeep
