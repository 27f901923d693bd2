#pragma once
// AppInfo: who this edition is to the world outside — its package identifiers, the maker's
// links and support address (settings of the build, kept in one place), and the links and
// names made from them: the store pages, the referral link to another edition, the long
// application name that support mails carry.

#include <string>
#include <string_view>

namespace grovekeep {

class AppInfo {
public:
    struct Settings {
        std::string packageId = GROVEKEEP_APP_ID;  // the build's id, the same as the desktop's
        std::string englishEditionPackageId = "com.quorrel.spellwood";  // teaches English
        std::string englishEditionProgram = "spellwood";  // its program on the desktop
        // The desktop's software centre shows an app by its id (appstream://<id>); a web
        // store's details link ends in "?id=" and takes referral parameters.
        std::string storeAppDetails = "appstream://";
        // Empty: the build has no real address for it, and its button is not shown (the
        // privacy policy is then shown in the game itself).
        std::string website;
        std::string privacyPolicy;
        std::string developerPage;  // the maker's other games
        std::string vkontakte = "https://vk.com/quorrel";
        std::string vkontakteBetaTest = "https://vk.com/grovekeep_beta";
        std::string supportEmail;            // empty: no mail key
        std::string platformName = "Linux";  // the desktop build's word in the long name
    };

    static const Settings& settings();
    // Replaces the settings (the program or a test); a ProcessState reset restores them.
    static void SetSettings(Settings settings);

    // The platform's word in names and reports: "Linux" on the desktop.
    static const std::string& Platform() { return settings().platformName; }
    // A build with asserts on (the debug and sanitizer builds).
    static bool IsDebugMode();

    // The last dot-separated part of the package identifier, trimmed of blanks and dots.
    static std::string ShortName();
    static std::string ShortName(std::string_view packageId);
    // Platform name, "-", short name, "-", MyLang::CurrentLanguageStr(): "Linux-grovekeep-RU/RU".
    static std::string LongAppNameStr();

    // The store page of `packageId` without referral parameters.
    static std::string StoreURL(std::string_view packageId);
    // The store page to rate this edition.
    static std::string RateURL();
    // The store page of another edition; on a web store with this edition's referral
    // parameters (none for the software centre): source
    // quorrel-app, medium and campaign the short name, content `linkName` when given, term
    // `keyword` or else the install-age band (DaysFromInstall::GetDaysStr).
    static std::string OtherEditionStoreURL(std::string_view packageId,
                                            std::string_view linkName = {},
                                            std::string_view keyword = {});
    // A mail link to the support address with `subject` percent-encoded ("" without an
    // address).
    static std::string SupportMailURL(std::string_view subject);
};

}  // namespace grovekeep
