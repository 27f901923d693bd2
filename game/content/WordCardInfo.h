#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/content/WordCardMode.h"

namespace grovekeep {

// The fixed description of a card: the written name cut into reading pieces, the resource
// name its picture and sounds are found by, and its mode. Level lists create these once per
// learning language and share them with the cards in play.
//
// Raw-name grammar: parts separated by "|"; the first part is the written name cut into
// reading pieces by "-" ("Ба-р-су-к"), or into single letters when it has no hyphen.
class WordCardInfo {
public:
    // One reading piece of the name (a letter or a syllable) with its sound.
    struct Phonema {
        std::string Name;   // the letters covered, as they stand in the raw name
        std::string Sound;  // the sound's name; the same text as Name for Russian and Ukrainian

        // RemapLetter(Sound).
        std::string SoundResName() const;
        // "Letters/" (RU) or "Letters-UK/" (UK learning language) + RemapLetter(Sound).
        std::string GetResourcePath() const;
        // For a piece of one letter, the same folder + "Bare/" + RemapLetter(Sound): the
        // consonant said bare ([к]) rather than named ("ка"); "" for a longer piece.
        std::string BareSoundResourcePath() const;
        // Plays the piece's sound: the bare sound when the pack has one, else the sound at
        // GetResourcePath() (packs without bare sounds still play). Its length in seconds,
        // 0 when there is none.
        float PlaySound() const;

        // Resource name of a piece or letter: trimmed, upper-cased, "Ё" → "YO", then "Й" → "И+".
        static std::string RemapLetter(std::string_view sound);
    };

    // A card from its raw name; study cards are parsed into `name` and `phonemes`.
    WordCardInfo(std::string rawName, std::string resName, WordCardMode mode);
    // The same with the raw name taken from section "Animals" of the localization table.
    WordCardInfo(std::string resName, WordCardMode mode);

    const std::string& resName() const { return resName_; }
    // Stores `value` ("" stays "").
    void SetResName(std::string value) { resName_ = std::move(value); }

    // "Images/" + resName.
    std::string ImageResourceName() const;
    // "Names-UK/" + resName for the Ukrainian learning language, else "Names/" + resName.
    std::string NameSoundResourceName() const;

    // One string per character of `str`, in order.
    static std::vector<std::string> StrToStrArray(std::string_view str);

    std::string name;     // written name: the raw name's first part without hyphens
    std::string rawName;  // as given (grammar above)
    WordCardMode mode = WordCardMode::studyCard;
    std::vector<Phonema> phonemes;  // study cards only; they spell `name` exactly, in order

private:
    void ParseName(std::string_view rawName);

    std::string resName_;
};

}  // namespace grovekeep
