#pragma once
// FBALogStartValues: start-up component that reports, once per process, the kind of run and
// its set-up: "Start_Values" (AppVersion, RunKind, AppVersionHistory, AppLanguage,
// SysLanguage) followed at once by "AppSettings" (UsePhonics, AssembleLettersInSeries,
// UseAmericanZ as "True"/"False"). If analytics is ready when it starts, the report goes out
// 3 s later; otherwise when remote settings are ready (never, if they never are). Its object
// survives scene changes; later instances do nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace grovekeep {

class FBALogStartValues : public engine::Behaviour {
public:
    static constexpr float kDelaySeconds = 3.0f;

    void Start() override;
    // Sends the two events now (the component does it at its time).
    static void LogStartValues();

private:
    engine::Subscription waitForRemoteSettings_;
};

}  // namespace grovekeep
