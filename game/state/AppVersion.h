#pragma once
// AppVersion: the program's version as the game stores and reports it. The code comes from
// the build's project version (major * 100 + minor * 10 + patch); its string form drops a
// zero patch: 562 is "5.6.2", 560 is "5.6".
#include <string>

namespace grovekeep {

class AppVersion {
public:
    // The store-build tag that follows the version in reports.
    static constexpr const char* kStoreName = "GP";
    // Added to the version code to give the store's package version number.
    static constexpr int kStoreVersionOffset = 200000;

    // The integer version code of this build (tests may simulate another one).
    static int versionCode();
    static void SetVersionCodeForTest(int versionCode);  // a ProcessState reset restores it

    // VersionCodeToVString(versionCode()), e.g. "5.6.2".
    static std::string Version();
    // Version() + " GP", e.g. "5.6.2 GP".
    static std::string VersionPlatform();
    // major.minor, with .patch when the patch is above 0.
    static std::string VersionCodeToVString(int versionCode);
    // versionCode() + 200000.
    static int StoreVersionCode();
};

}  // namespace grovekeep
