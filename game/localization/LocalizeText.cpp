#include "game/localization/LocalizeText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localization/MyLang.h"
#include "game/localization/Utf8.h"

namespace grovekeep {

void LocalizeText::Apply(const std::string& token) {
    // A line never ends on a one-letter word ("і", "в"): it wraps along with the next; an
    // apostrophe is drawn as printed (ім'я as імʼя).
    if (auto* text = GetComponent<engine::Text>())
        text->SetText(
            Utf8::TypographicApostrophes(Utf8::KeepShortWordsWithNext(MyLang::Get(token))));
}

}  // namespace grovekeep
