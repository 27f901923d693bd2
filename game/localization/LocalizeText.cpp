#include "game/localization/LocalizeText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localization/MyLang.h"
#include "game/localization/MyLocalization.h"
#include "game/localization/Utf8.h"

namespace grovekeep {

void LocalizeText::Awake() {
    Localize();
    languageChanged_ =
        MyLocalization::OnLanguageChanged().Subscribe([this] { Localization_OnLanguageChanged(); });
}

void LocalizeText::OnEnable() {
    Localize();
}

void LocalizeText::OnDestroy() {
    languageChanged_.Unsubscribe();
}

void LocalizeText::Localization_OnLanguageChanged() {
    Localize();
}

void LocalizeText::Localize() {
    const LangCode language = MyLang::CurrentLanguage();
    if (mLanguage == language) return;
    mLanguage = language;
    const std::string& token = key.empty() ? gameObject()->name() : key;
    // A line never ends on a one-letter word ("і", "в"): it wraps along with the next; an
    // apostrophe is drawn as printed (ім'я as імʼя).
    if (auto* text = GetComponent<engine::Text>())
        text->SetText(
            Utf8::TypographicApostrophes(Utf8::KeepShortWordsWithNext(MyLang::Get(token))));
}

}  // namespace grovekeep
