/*
 * Schedules the popup at most once per process, using a static flag that outlives scene loads.
 */
#include "game/scenes/OpenPopupIfNewInstall.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "game/scenes/MyPopupOpener.h"
#include "game/state/AppVersionHistory.h"

namespace grovekeep {

namespace {

bool& RunOnce() {
    static bool ran = false;
    return ran;
}

const engine::ProcessStateEntry kReset{"OpenPopupIfNewInstall", engine::ProcessLayer::Game,
                                       [] { RunOnce() = false; }};

}  // namespace

bool OpenPopupIfNewInstall::runOnce() {
    return RunOnce();
}

void OpenPopupIfNewInstall::Start() {
    if (RunOnce()) return;
    // Set before the install check, so that check is also made just once per process.
    RunOnce() = true;
    if (!AppVersionHistory::IsNewInstall()) return;
    // A weak reference is captured: if the opener is gone when the delay ends, or was never there,
    // nothing opens.
    engine::Ref<MyPopupOpener> opener(GetComponent<MyPopupOpener>());
    Invoke(kOpenPopup, delay, [opener] {
        if (opener) opener->OpenPopup();
    });
}

}  // namespace grovekeep
