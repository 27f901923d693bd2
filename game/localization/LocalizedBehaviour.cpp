/*
 * Funnels waking, enabling and the language event into one guarded call, so Apply runs only when
 * the language differs from the one applied last.
 */
#include "game/localization/LocalizedBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/localization/MyLang.h"
#include "game/localization/MyLocalization.h"

namespace grovekeep {

void LocalizedBehaviour::Awake() {
    ApplyCurrentLanguage();
    languageChanged_ =
        MyLocalization::OnLanguageChanged().Subscribe([this] { Localization_OnLanguageChanged(); });
}

void LocalizedBehaviour::OnEnable() {
    ApplyCurrentLanguage();
}

void LocalizedBehaviour::OnDestroy() {
    languageChanged_.Unsubscribe();
}

void LocalizedBehaviour::Localization_OnLanguageChanged() {
    ApplyCurrentLanguage();
}

void LocalizedBehaviour::ApplyCurrentLanguage() {
    const LangCode language = MyLang::CurrentLanguage();
    if (mLanguage == language) return;
    // Recorded before Apply, because an Apply that activates the object can bring on OnEnable,
    // which must then find nothing left to do.
    mLanguage = language;
    Apply(key.empty() ? gameObject()->name() : key);
}

}  // namespace grovekeep
