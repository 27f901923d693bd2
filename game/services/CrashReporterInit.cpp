/*
 * Leaves at once when a reporter is already installed; otherwise a dependency check runs first,
 * and its callback installs the reporter on an Available status and logs an error on any other.
 */
#include "game/services/CrashReporterInit.h"

#include "engine/core/Log.h"
#include "engine/services/CrashReporter.h"

namespace grovekeep {

void CrashReporterInit::Start() {
    if (engine::CrashReporter::installed()) return;
    engine::CrashReporter::CheckDependencies([](engine::DependencyStatus status) {
        if (status != engine::DependencyStatus::Available) {
            engine::Log::Error("### CrashReporter: Could not resolve all dependencies: {}",
                               engine::ToString(status));
            return;
        }
        engine::CrashReporter::Install();
    });
}

}  // namespace grovekeep
