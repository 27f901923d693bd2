#include "app/StartupServices.h"

#include <chrono>

#include "app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/RemoteSettingsClient.h"
#include "game/services/CrashReporterInit.h"
#include "game/services/FBA_Initialize.h"
#include "game/services/MyRS.h"
#include "game/state/AppSettings.h"
#include "game/state/AppVersionHistory.h"
#include "game/state/DaysFromInstall.h"
#include "game/state/FBALogStartValues.h"

namespace grovekeep {

namespace {
// --- identity ---
constexpr const char* kProductName = "Grovekeep";    // first line of crash reports
constexpr const char* kProductFolder = "grovekeep";  // under the XDG state and config homes
}  // namespace

void ConfigureServices(const CommandLineOptions& options, const ServicesConfig& config) {
    if (!options.analytics.empty()) AppSettings::SetAnalytics(options.analytics == "on");
    engine::AnalyticsClient::Configure({.enabled = AppSettings::Analytics()});
    engine::CrashReporter::Configure(
        {.version = engine::Application::version()});  // the product names the reports
    engine::RemoteSettingsClient::Configure(
        {.source = options.remoteSettings,
         .timeout = std::chrono::milliseconds(config.remoteSettingsTimeoutMs)});
}

void AddStartupServices(engine::Scene& scene) {
    auto* go = engine::GameObject::Create(scene, "StartupServices");
    go->AddComponent<AppVersionHistory>();
    go->AddComponent<DaysFromInstall>();
    go->AddComponent<CrashReporterInit>();
    go->AddComponent<FBA_Initialize>();
    // Its own object: the report survives scene changes until it has gone out.
    engine::GameObject::Create(scene, "FBALogStartValues")->AddComponent<FBALogStartValues>();
    MyRS::Initialize();
}

}  // namespace grovekeep
