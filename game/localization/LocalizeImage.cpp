/*
 * Looks up a picture per language and puts it into the Image. Awake, OnEnable and the language
 * event lead to Localize, where mLanguage stops repeated work for a language already handled. The
 * subscription lasts from Awake to OnDestroy, so a change also reaches the object while it is
 * disabled.
 */
#include "game/localization/LocalizeImage.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/localization/MyLang.h"
#include "game/localization/MyLocalization.h"

namespace grovekeep {

namespace {

std::string SpritePath(LangCode language, const std::string& name) {
    return std::string(LocalizeImage::BASE_PATH) + std::string(LangCodeName(language)) + "/" + name;
}

}  // namespace

void LocalizeImage::Awake() {
    Localize();
    languageChanged_ =
        MyLocalization::OnLanguageChanged().Subscribe([this] { Localization_OnLanguageChanged(); });
}

void LocalizeImage::OnEnable() {
    Localize();
}

void LocalizeImage::OnDestroy() {
    languageChanged_.Unsubscribe();
}

void LocalizeImage::Localization_OnLanguageChanged() {
    engine::Log::Info("Localization Changed: {}", LangCodeName(MyLocalization::Language()));
    Localize();
}

void LocalizeImage::Localize() {
    const LangCode language = MyLang::CurrentLanguage();
    if (mLanguage == language) return;
    // Recorded before the lookup, so a missing picture is logged once per language switch and not
    // at each enabling.
    mLanguage = language;
    const std::string& name = spriteResName.empty() ? gameObject()->name() : spriteResName;
    const std::string path = SpritePath(language, name);
    std::shared_ptr<engine::Sprite> sprite;
    if (engine::Resources::Exists<engine::Sprite>(path)) {
        sprite = engine::Resources::Load<engine::Sprite>(path);
    } else {
        engine::Log::Error("LocalizeImage Error: {} path:{}", name, path);
        // With UK and the name "title", "Sprites/UK/title" is tried first and "Sprites/EN/title"
        // second.
        const std::string fallback = SpritePath(LangCode::EN, name);
        if (engine::Resources::Exists<engine::Sprite>(fallback))
            sprite = engine::Resources::Load<engine::Sprite>(fallback);
    }
    // With neither picture found the Image keeps what it shows.
    if (!sprite) return;
    if (auto* image = GetComponent<engine::Image>()) image->SetSprite(std::move(sprite));
}

}  // namespace grovekeep
