#pragma once
// AppVersionHistory: which version codes have ever run here, newest first, under
// "AppVersionList" ("562,561"). The component's creation loads the history once per
// process and, on the first run of this version, puts its code in front and flushes
// (PlayerPrefs::SaveSoon, with the run counters, after the first frame).
// IsNewInstall: nothing was stored before this run; IsAppUpdated: this version runs for the
// first time after another one. Both stay false until the history is loaded.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace grovekeep {

class AppVersionHistory : public engine::Behaviour {
public:
    static constexpr const char* kAppVersionListKey = "AppVersionList";

    static bool IsNewInstall();
    static bool IsAppUpdated();
    // The codes joined by "," ("" before the history is loaded).
    static std::string AppVersions();
    // Loads the history unless this process already has it (the component's Awake does).
    static void InitAppVersionHistory();

    void Awake() override;
};

}  // namespace grovekeep
