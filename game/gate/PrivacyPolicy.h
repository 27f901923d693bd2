#pragma once
// The privacy policy as the game shows it (no page of its own exists): what this game keeps,
// where (the real folders of this run), and that nothing leaves the computer unless a remote
// settings address is given. PrivacyPolicyText puts it on its label in the interface
// language and follows a language change.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/localization/LangCode.h"

namespace grovekeep {

class PrivacyPolicy {
public:
    // The text in `language` (Ukrainian for UK, Russian otherwise), the folders filled in.
    static std::string Text(LangCode language);
};

class PrivacyPolicyText : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override { languageChanged_.Unsubscribe(); }
    void Apply();

private:
    engine::Subscription languageChanged_;
};

}  // namespace grovekeep
