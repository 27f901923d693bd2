#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace grovekeep {

void AddOptions(CLI::App& app, CommandLineOptions& o) {
  app.add_flag("--headless", o.headless, "Run without a window on the manual clock (1/60 s per frame)");
  app.add_option("--frames", o.frames, "Run N frames, then exit with 0")->check(CLI::NonNegativeNumber);
  app.add_option("--seed", o.seed, "Seed of the random generator (same seed, same run)");
  app.add_option("--log", o.logFile, "Also write every log line, with its level, to FILE");
  app.add_option("--data-dir", o.dataDir, "Folder of the content pack (default: installed, else source assets/)");
  app.add_option("--prefs", o.prefsFile, "Preferences file (default: $XDG_CONFIG_HOME/grovekeep/prefs.json)");
  app.add_option("--system-language", o.systemLanguage, "Pretend the device language (Russian, uk_UA, ...)");
  app.add_flag("--mute", o.mute, "Silence the sound in a window (sounds still run and end on time)");
}

ParseResult ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options) {
  CLI::App app{"Grovekeep: a learn-to-read game for children 3-7", "grovekeep"};
  app.set_version_flag("--version", std::string("grovekeep ") + GROVEKEEP_VERSION);
  AddOptions(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return {false, app.exit(e)};
  }
  return {};
}

}  // namespace grovekeep
