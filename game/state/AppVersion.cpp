/*
 * Turns one integer version code into the strings and the store number that are reported. The code
 * sits in a process-wide State that starts from the build macro; Version, VersionPlatform and
 * StoreVersionCode all begin at versionCode(), so a simulated code changes them together.
 */
#include "game/state/AppVersion.h"

#include <fmt/format.h>

#include "engine/core/ProcessState.h"

#ifndef GROVEKEEP_VERSION_CODE
// A build that supplies no code runs as version 0, shown as "0.0".
#define GROVEKEEP_VERSION_CODE 0
#endif

namespace grovekeep {

namespace {

struct State {
    int versionCode = GROVEKEEP_VERSION_CODE;
};

State& Raw() {
    static State state;
    return state;
}
const engine::ProcessStateEntry kReset{"AppVersion", engine::ProcessLayer::Game,
                                       [] { Raw() = State{}; }};

}  // namespace

int AppVersion::versionCode() {
    return Raw().versionCode;
}

void AppVersion::SetVersionCodeForTest(int versionCode) {
    Raw().versionCode = versionCode;
}

std::string AppVersion::Version() {
    return VersionCodeToVString(versionCode());
}

std::string AppVersion::VersionPlatform() {
    return Version() + " " + kStoreName;
}

std::string AppVersion::VersionCodeToVString(int code) {
    // Minor and patch are one decimal digit each and major takes the rest: 1234 splits into 12, 3
    // and 4, giving "12.3.4".
    const int major = code / 100;
    const int minor = (code % 100) / 10;
    const int patch = code % 10;
    if (patch <= 0) return fmt::format("{}.{}", major, minor);
    return fmt::format("{}.{}.{}", major, minor, patch);
}

int AppVersion::StoreVersionCode() {
    return versionCode() + kStoreVersionOffset;
}

}  // namespace grovekeep
