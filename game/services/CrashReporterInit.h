#pragma once
// CrashReporterInit: start-up component that checks the crash reporter's folder (on a
// worker thread) and then installs the reporter, which also logs the reports that
// earlier runs left. Its completion runs on the worker and only logs or installs.
#include "engine/core/Behaviour.h"

namespace grovekeep {

class CrashReporterInit : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace grovekeep
