/*
 * Keeps a comma-separated list of the version codes that have run, latest addition first, and
 * derives from it whether this is a new install or an update. InitAppVersionHistory does the work
 * once per process state; until then the getters return false and an empty string.
 */
#include "game/state/AppVersionHistory.h"

#include <algorithm>
#include <optional>

#include "engine/core/ProcessState.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/state/AppVersion.h"

namespace grovekeep {

namespace {

struct State {
    std::optional<std::vector<std::string>> appVersionList;
    bool isNewInstall = false;
    bool isAppUpdated = false;
};

State& Raw() {
    static State state;
    return state;
}
const engine::ProcessStateEntry kReset{"AppVersionHistory", engine::ProcessLayer::Game,
                                       [] { Raw() = State{}; }};

bool IsBlank(const std::string& s) {
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string Join(const std::vector<std::string>& list) {
    std::string out;
    for (const auto& v : list) {
        if (!out.empty()) out += ',';
        out += v;
    }
    return out;
}

}  // namespace

bool AppVersionHistory::IsNewInstall() {
    return Raw().isNewInstall;
}

bool AppVersionHistory::IsAppUpdated() {
    return Raw().isAppUpdated;
}

std::string AppVersionHistory::AppVersions() {
    return Raw().appVersionList ? Join(*Raw().appVersionList) : std::string();
}

void AppVersionHistory::InitAppVersionHistory() {
    State& s = Raw();
    // The list exists from the first call on, so later calls keep the flags that call worked out.
    if (s.appVersionList) return;
    auto& list = s.appVersionList.emplace();
    const std::string stored = engine::PlayerPrefs::GetString(kAppVersionListKey, "");
    s.isNewInstall = stored.empty();
    size_t start = 0;
    // For "562,,560" the pieces are 562, a blank that is dropped, and 560. The last piece ends at
    // stored.size(), so start passes the end and the loop stops.
    while (start <= stored.size()) {
        size_t comma = stored.find(',', start);
        if (comma == std::string::npos) comma = stored.size();
        std::string piece = stored.substr(start, comma - start);
        if (!IsBlank(piece)) list.push_back(std::move(piece));
        start = comma + 1;
    }
    const std::string current = std::to_string(AppVersion::versionCode());
    // Going back to a listed code, such as 560 after 562, leaves the order unchanged and does not
    // count as an update.
    if (std::find(list.begin(), list.end(), current) != list.end()) return;
    list.insert(list.begin(), current);
    s.isAppUpdated = !s.isNewInstall;
    engine::PlayerPrefs::SetString(kAppVersionListKey, Join(list));
    engine::PlayerPrefs::SaveSoon();
}

void AppVersionHistory::Awake() {
    InitAppVersionHistory();
}

}  // namespace grovekeep
