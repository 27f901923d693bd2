#pragma once
// The start-up services: run history, crash reporter, analytics, remote settings and the
// start values report, all on this machine unless --remote-settings names a URL.
//
// main() calls ConfigureServices once, before the first scene; the scene that opens the
// game calls AddStartupServices from its builder. Analytics starts one second later,
// remote settings are fetched once it is ready, and the start values go out when remote
// settings are in. Adding them to more scenes is harmless: each acts once per process.

namespace engine {
class Scene;
}

namespace grovekeep {

struct CommandLineOptions;

// Tuning of the services.
struct ServicesConfig {
    int remoteSettingsTimeoutMs = 4000;  // a whole http(s) exchange
};

// Applies --analytics (stored) and --remote-settings, configures the analytics, crash
// reporter and remote-settings clients, and starts keeping log lines for crash reports.
void ConfigureServices(const CommandLineOptions& options, const ServicesConfig& config = {});

// Adds the start-up components to `scene` (being built): AppVersionHistory, DaysFromInstall,
// CrashReporterInit, FBA_Initialize, FBALogStartValues; and starts MyRS.
void AddStartupServices(engine::Scene& scene);

}  // namespace grovekeep
