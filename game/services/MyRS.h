#pragma once
// MyRS: the game's typed reads of remote settings. Once the analytics client is ready the
// values are fetched (always asking the source) and activated, once per process, and
// OnRemoteConfigReady is raised. Every read gives a usable value: before the values are
// in, for a key the source does not hold, or for a malformed value it is the caller's
// default, and the log says which. A remote integer beyond 32 bits is clamped, with a log.
//
//   int days = MyRS::GetInt(MyRS::kDoYouLikeThisGameRundays,
//                           MyRS::kDoYouLikeThisGameRundaysDefault, true);
#include <string_view>

#include "engine/core/Event.h"

namespace grovekeep {

class MyRS {
public:
    // Days of use from which the like-question may be shown.
    static constexpr const char* kDoYouLikeThisGameRundays = "DoYouLikeThisGameRundays";
    static constexpr int kDoYouLikeThisGameRundaysDefault = 2;
    // Whether the cross-promotion panel's store links pass the parental gate.
    static constexpr const char* kUseParentalGateLink = "UseParentalGateLink";
    static constexpr bool kUseParentalGateLinkDefault = true;

    // The fetch was started and its values are activated.
    static bool IsReady();
    // Raised on the main thread when the values are activated.
    static engine::Event<>& OnRemoteConfigReady();
    // Starts the fetch now if analytics is ready, else when it becomes ready. Once per
    // process (later calls do nothing); the start-up services call it after the first
    // scene is built.
    static void Initialize();

    // The source holds a value for key (false, with a log line, before IsReady).
    static bool HasRemoteKey(std::string_view key);
    // The remote integer, else defaultValue; a missing key is logged only with showError.
    static int GetInt(std::string_view key, int defaultValue, bool showError);
    // Writes the remote integer into value and returns true; else leaves it and returns false.
    static bool UpdateValue(std::string_view key, int& value, bool showError);
    // The remote boolean, else defaultValue.
    static bool GetBool(std::string_view key, bool defaultValue, bool showError);

private:
    static void SetupRemoteConfig();
    static void FetchRemoteConfig();
};

}  // namespace grovekeep
