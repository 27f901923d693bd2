/*
 * Sends the start report once per process, by one of two routes chosen in Start: a delayed call
 * when analytics is ready, or a one-time subscription to the remote settings event. Both end in
 * LogStartValues, which reads the version, history, language and settings at the moment of
 * sending, not at Start.
 */
#include "game/state/FBALogStartValues.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "game/localization/LangCode.h"
#include "game/localization/MyLang.h"
#include "game/services/FBA.h"
#include "game/services/MyRS.h"
#include "game/state/AppSettings.h"
#include "game/state/AppVersion.h"
#include "game/state/AppVersionHistory.h"

namespace grovekeep {

namespace {

struct State {
    bool reported = false;
};

State& Raw() {
    static State state;
    return state;
}
const engine::ProcessStateEntry kReset{"FBALogStartValues", engine::ProcessLayer::Game,
                                       [] { Raw() = State{}; }};

std::string BoolText(bool b) {
    return b ? "True" : "False";
}

// The update test comes first and wins if both hold. Before the history is loaded both are false,
// which reads as "Regular".
std::string RunKind() {
    if (AppVersionHistory::IsAppUpdated()) return "Update";
    if (AppVersionHistory::IsNewInstall()) return "New Install";
    return "Regular";
}

}  // namespace

void FBALogStartValues::Start() {
    if (Raw().reported) return;
    // Set before the report goes out, so a second instance starting during the wait returns above.
    Raw().reported = true;
    // The pending call or subscription belongs to this object, which must outlive the scene to
    // deliver it.
    engine::DontDestroyOnLoad(this);
    if (FBA::IsReady()) {
        Invoke("LogStartValues", kDelaySeconds, [] { LogStartValues(); });
    } else {
        waitForRemoteSettings_ = MyRS::OnRemoteConfigReady().Subscribe([this] {
            // Dropped first, so a repeated event cannot send the report again.
            waitForRemoteSettings_.Unsubscribe();
            LogStartValues();
        });
    }
}

void FBALogStartValues::LogStartValues() {
    const std::string system(engine::ToString(engine::Application::systemLanguage()));
    engine::Log::Info("### FBA Log StartValues");
    FBA::SendToClient(
        "Start_Values",
        {{"AppVersion", AppVersion::VersionPlatform()},
         {"RunKind", RunKind()},
         {"AppVersionHistory", AppVersionHistory::AppVersions()},
         {"AppLanguage", std::string(LangCodeName(MyLang::LearningLanguage())) + "/" + system},
         {"SysLanguage", system}});
    FBA::SendToClient("AppSettings", {{"UsePhonics", BoolText(AppSettings::UsePhonics())},
                                      {"AssembleLettersInSeries",
                                       BoolText(AppSettings::AssembleLettersInSeries())},
                                      {"UseAmericanZ", BoolText(AppSettings::UseAmericanZ())}});
}

}  // namespace grovekeep
