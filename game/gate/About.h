#pragma once
// The About dialog: the application's name and version line, and the row of links out
// (web site, privacy policy, the maker's other games, social pages, mail, rating). With
// `useParentalGate` every link waits behind the gate of the ParentalGateOpenURL on the same
// object. What follows a link's opening (closing, or the address shown to copy) is the
// LinkFallback's on the same object. Without a privacy-policy address the policy opens in the
// game.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Text;
}

namespace grovekeep {

class About : public engine::Behaviour {
public:
    // The UI token of the edition label that follows the version ("Grovekeep+").
    static constexpr const char* kEditionLabelToken = "EDITION_LABEL";
    static constexpr const char* kVersionToken = "VERSION_NO";

    // The version line: "VERSION_NO" with {0} = learning language + "-" + version
    // ("RU-5.6.2") and {1} = the edition label + "+".
    static std::string VersionLine();

    void Start() override;
    void OnMessage(std::string_view message) override;

    void OnWebsiteClick();
    void OnPrivacyPolicyClick();
    void OnAllApplicationsClick();
    void OnVKontakteClick();
    void OnVKontakteBetaTestClick();
    void OnEmailClick();
    void OnRateClick();
    // Behind the gate when useParentalGate, else at once.
    void OpenURL(std::string url);

    // --- tuning ---
    bool useParentalGate = false;
    float closeDialogDelay = 0.4f;  // without a LinkFallback: seconds from the gate to closing

    // --- wiring ---
    engine::Ref<engine::Text> labelAppName;
    engine::Ref<engine::Text> labelVersion;
    engine::Template privacyPolicyDialog;  // the policy shown in the game
};

}  // namespace grovekeep
