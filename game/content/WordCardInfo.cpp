/*
 * Cuts raw card names into reading pieces and builds the resource paths of a card's picture and
 * sounds. The constructor parses a study card once through ParseName; each piece later finds its
 * own sound from its text. Sound paths are put together on each call from the current learning
 * language, so no folder is remembered here.
 */
#include "game/content/WordCardInfo.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "game/content/MyUtils.h"
#include "game/localization/LangCode.h"
#include "game/localization/MyLang.h"
#include "game/localization/Utf8.h"

namespace grovekeep {

namespace {

// The pieces are views into `text`, which must outlive them. At least one piece comes back, since
// the rest after the last separator is added even when empty: "a||b" gives "a", "" and "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t found = text.find(separator, start);
        if (found == std::string_view::npos) break;
        pieces.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

std::string WordCardInfo::Phonema::SoundResName() const {
    return RemapLetter(Sound);
}

namespace {
const char* LettersFolder() {
    return MyLang::LearningLanguage() == LangCode::UK ? "Letters-UK/" : "Letters/";
}
}  // namespace

std::string WordCardInfo::Phonema::GetResourcePath() const {
    return LettersFolder() + RemapLetter(Sound);
}

std::string WordCardInfo::Phonema::BareSoundResourcePath() const {
    const std::string_view sound = Utf8::Trim(Sound);
    // Counts characters, not bytes, and before the remapping: "Й" is one letter here although its
    // resource name "И+" has two.
    if (Utf8::Length(sound) != 1) return {};
    return LettersFolder() + ("Bare/" + RemapLetter(sound));
}

float WordCardInfo::Phonema::PlaySound() const {
    const std::string bare = BareSoundResourcePath();
    const bool useBare = !bare.empty() && engine::Resources::Exists<engine::AudioClip>(bare);
    const float length = MyUtils::PlayClipFromResource(useBare ? bare : GetResourcePath());
    if (length > 0.0f) {
        engine::Log::Info("Phonema.PlaySound(), Sound: {} t:{}", Sound, length);
    } else {
        engine::Log::Error("ERROR: Phonema.PlaySound(), Sound: {} t:{}", Sound, length);
    }
    return length;
}

std::string WordCardInfo::Phonema::RemapLetter(std::string_view sound) {
    // Upper-casing first means the replacements need only the capital forms: "ё" becomes "Ё", then
    // "YO".
    const std::string upper = Utf8::ToUpper(Utf8::Trim(sound));
    return Utf8::ReplaceAll(Utf8::ReplaceAll(upper, "Ё", "YO"), "Й", "И+");
}

WordCardInfo::WordCardInfo(std::string rawName_, std::string resName, WordCardMode mode_)
    : rawName(std::move(rawName_)), mode(mode_), resName_(std::move(resName)) {
    // For the other modes `name` and `phonemes` stay empty. The member is parsed because
    // `rawName_` has already been moved from.
    if (mode == WordCardMode::studyCard) ParseName(rawName);
}

WordCardInfo::WordCardInfo(std::string resName, WordCardMode cardMode)
    : WordCardInfo(MyLang::GetAnimalRowName(resName), resName, cardMode) {}

std::string WordCardInfo::ImageResourceName() const {
    return "Images/" + resName_;
}

std::string WordCardInfo::NameSoundResourceName() const {
    return (MyLang::LearningLanguage() == LangCode::UK ? "Names-UK/" : "Names/") + resName_;
}

std::vector<std::string> WordCardInfo::StrToStrArray(std::string_view str) {
    return Utf8::Characters(str);
}

void WordCardInfo::ParseName(std::string_view raw) {
    const std::vector<std::string_view> parts = Split(raw, '|');
    const std::string_view written = Utf8::Trim(parts.front());

    std::vector<std::string> pieces;
    const std::vector<std::string_view> byHyphen = Split(written, '-');
    if (byHyphen.size() > 1) {
        pieces.assign(byHyphen.begin(), byHyphen.end());  // as split, not trimmed
    } else {
        pieces = StrToStrArray(written);
    }

    if (parts.size() > 2) engine::Log::Error("parts.Length > 2, rowName: {}", raw);

    name.clear();
    phonemes.clear();
    // Building `name` from the same pieces keeps the phonemes spelling it exactly: "Ба-р-су-к"
    // gives four phonemes and the name "Барсук".
    for (const std::string& piece : pieces) {
        name += piece;
        phonemes.push_back(Phonema{piece, piece});
    }
}

}  // namespace grovekeep
