#pragma once
// CrashReporter: on a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) writes a short
// report into $XDG_STATE_HOME/<product>/crashes/crash-<unix time>-<pid>.txt — the product and
// version, the signal, the last log lines, and a backtrace — then lets the signal end the
// process as it would have. The handler uses only async-signal-safe calls on memory made
// beforehand: the log lines sit in a fixed ring filled as they are written, the path and
// texts are prepared at install, and it runs on its own stack so a stack overflow is
// reported too. At the next start Install() logs each new report and moves it to
// crashes/reported/ (the newest 20 are kept there).
//
//   CrashReporter::Configure({.product = "Grovekeep", .version = "1.2.0"});  // early in main
//   CrashReporter::CheckDependencies([](DependencyStatus s) {                 // worker thread
//       if (s == DependencyStatus::Available) CrashReporter::Install();
//   });
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/DependencyStatus.h"

namespace engine {

struct CrashReporterConfig {
    std::string product;           // first line of a report (empty: the product's name)
    std::string version;           // empty: Application::version()
    std::filesystem::path folder;  // empty: XdgDirs::StateHome() / "crashes"
};

class CrashReporter {
public:
    // Sets the configuration and starts keeping the last log lines. Call on the main thread.
    static void Configure(CrashReporterConfig config);
    // The reports folder in use.
    static std::filesystem::path folder();
    // Makes the reports folder on a worker thread and calls `done` there.
    static void CheckDependencies(std::function<void(DependencyStatus)> done);
    // Installs the handlers (once per process; true when they are installed) and logs the
    // reports earlier runs left. Any thread.
    static bool Install();
    static bool installed();
    // The handlers out again, the previous ones back (tests).
    static void Uninstall();
    // Waits for a running dependency check to end (tests).
    static void WaitForCheck();
    // Reports not yet logged by a start, oldest first.
    static std::vector<std::filesystem::path> NewReports();
};

}  // namespace engine
