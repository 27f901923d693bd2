/*
 * Keeps one process-wide Settings object and builds names and links from it on each call, so
 * replaced settings show in the next result. The store links share StoreURL, and ShortName feeds
 * both the long name and the referral parameters.
 */
#include "game/gate/AppInfo.h"

#include <fmt/format.h>

#include "engine/core/ProcessState.h"
#include "game/localization/MyLang.h"
#include "game/state/DaysFromInstall.h"

namespace grovekeep {

namespace {

struct AppInfoState {
    AppInfo::Settings settings;
};

// Created on first use, so it is ready even for code that runs during static initialisation. The
// object itself stays in place: a reference from settings() remains valid after SetSettings or a
// reset but shows the new values, while views into its strings may not survive.
AppInfoState& S() {
    static AppInfoState state;
    return state;
}

const engine::ProcessStateEntry kReset{"AppInfo", engine::ProcessLayer::Game,
                                       [] { S() = AppInfoState{}; }};

// Percent-encoding of everything but the unreserved characters, as mail links want it.
std::string PercentEncoded(std::string_view text) {
    std::string out;
    // Taken as unsigned so that bytes above 127 give two hex digits instead of a negative number.
    // Each byte is encoded on its own: "[" becomes %5B, and a two-byte UTF-8 letter becomes two
    // such groups.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
                                c == '~';
        if (unreserved)
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

}  // namespace

const AppInfo::Settings& AppInfo::settings() {
    return S().settings;
}

void AppInfo::SetSettings(Settings settings) {
    S().settings = std::move(settings);
}

bool AppInfo::IsDebugMode() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::string AppInfo::ShortName() {
    return ShortName(settings().packageId);
}

std::string AppInfo::ShortName(std::string_view packageId) {
    auto trim = [](std::string_view s) {
        const auto junk = [](char c) { return c == ' ' || c == '\t' || c == '.'; };
        while (!s.empty() && junk(s.front())) s.remove_prefix(1);
        while (!s.empty() && junk(s.back())) s.remove_suffix(1);
        return s;
    };
    // Trimming before the search keeps a trailing dot from leaving an empty name:
    // "com.quorrel.spellwood." still gives "spellwood". The second trim removes blanks next to the
    // last dot.
    std::string_view id = trim(packageId);
    const size_t dot = id.rfind('.');
    if (dot != std::string_view::npos) id = id.substr(dot + 1);
    return std::string(trim(id));
}

std::string AppInfo::LongAppNameStr() {
    return Platform() + "-" + ShortName() + "-" + MyLang::CurrentLanguageStr();
}

std::string AppInfo::StoreURL(std::string_view packageId) {
    return settings().storeAppDetails + std::string(packageId);
}

std::string AppInfo::RateURL() {
    return StoreURL(settings().packageId);
}

std::string AppInfo::OtherEditionStoreURL(std::string_view packageId, std::string_view linkName,
                                          std::string_view keyword) {
    // The parameters are joined with "&", which only works when the base address already has a
    // query; otherwise the plain store link is returned.
    if (settings().storeAppDetails.find('?') == std::string::npos) return StoreURL(packageId);
    const std::string shortName = ShortName();
    // Everything after "referrer=" is one value, so its inner "=" and "&" are written as %3D and
    // %26. Plain ones would split it into separate parameters of the store link.
    std::string url = StoreURL(packageId) + "&referrer=utm_source%3Dquorrel-app";
    url += "%26utm_medium%3D" + shortName;
    url += "%26utm_campaign%3D" + shortName;
    if (!linkName.empty()) url += "%26utm_content%3D" + std::string(linkName);
    url +=
        "%26utm_term%3D" + (keyword.empty() ? DaysFromInstall::GetDaysStr() : std::string(keyword));
    return url;
}

std::string AppInfo::SupportMailURL(std::string_view subject) {
    // The empty result lets a caller see that there is no address; About::OpenURL then logs a
    // warning and opens nothing.
    if (settings().supportEmail.empty()) return {};
    return "mailto:" + settings().supportEmail + "?subject=" + PercentEncoded(subject);
}

}  // namespace grovekeep
