/*
 * Composes the file list at the end of the help text by asking each service for its own path when
 * called, so no location is written down a second time here.
 */
#include "app/FileLocations.h"

#include <fmt/format.h>

#include "engine/assets/AssetRoot.h"
#include "engine/platform/XdgDirs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/RemoteSettingsClient.h"

namespace grovekeep {

std::string FileLocationsText() {
    // The optional first argument stays empty, so the content pack line rests on the default
    // candidates around the program's folder.
    const engine::AssetRootCandidates pack =
        engine::DefaultAssetRootCandidates(std::nullopt, engine::ProgramFolder());
    // The placeholders take the arguments by position: a new or moved line needs its argument
    // moved too, or paths appear under the wrong label.
    return fmt::format(
        "Files (their folders follow XDG_CONFIG_HOME, XDG_STATE_HOME and XDG_CACHE_HOME):\n"
        "  preferences and progress  {}\n"
        "  remote settings           {}\n"
        "  analytics events          {}\n"
        "  crash reports             {}/\n"
        "  cache                     {}/\n"
        "  content pack              {}\n",
        engine::PlayerPrefs::DefaultPath().string(), engine::RemoteSettingsClient::source(),
        engine::AnalyticsClient::file().string(), engine::CrashReporter::folder().string(),
        engine::XdgDirs::CacheHome().string(), engine::ChooseAssetRoot(pack).string());
}

}  // namespace grovekeep
