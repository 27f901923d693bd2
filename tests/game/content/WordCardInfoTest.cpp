/*
 * Follows a card's raw name through parsing into the written word and its reading pieces, and on
 * from a piece to the clip that is played. Name and pieces are fixed when the card is constructed,
 * but sound paths are worked out on request from the language then in force. The order of language
 * switch, construction and path query therefore matters throughout these tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfo.h"
#include "game/localization/MyLang.h"
#include "tests/game/content/GameCoreTest.h"

namespace grovekeep {
namespace {

using Strings = std::vector<std::string>;

class WordCardInfoTest : public testing::GameCoreTest {};

// Flattens the pieces to plain strings, so that one comparison covers their number, order and
// text.
Strings PieceNames(const WordCardInfo& info) {
    Strings out;
    for (const auto& p : info.phonemes) out.push_back(p.Name);
    return out;
}

// Asks for the paths at the moment of the call, so the result depends on the language set then and
// not on the one the card was built under.
Strings SoundPaths(const WordCardInfo& info) {
    Strings out;
    for (const auto& p : info.phonemes) out.push_back(p.GetResourcePath());
    return out;
}

// How it is used: a raw name becomes the written word and its reading pieces with sounds.
TEST_F(WordCardInfoTest, RawNamesParseIntoPiecesAndSounds) {
    struct Case {
        const char* rawName;
        const char* name;
        Strings pieces;
        Strings sounds;
    };
    // The text before "|" is trimmed and cut at its hyphens; without a hyphen each character
    // becomes a piece. The sound name is the piece in upper case with Ё written as YO and Й as И+,
    // so "О-рё-л" shows "рё" but looks for Letters/РYO.
    const Case cases[] = {
        {"Ба-р-су-к",
         "Барсук",
         {"Ба", "р", "су", "к"},
         {"Letters/БА", "Letters/Р", "Letters/СУ", "Letters/К"}},
        {"Ё-ж", "Ёж", {"Ё", "ж"}, {"Letters/YO", "Letters/Ж"}},
        {"Ча-й-ка", "Чайка", {"Ча", "й", "ка"}, {"Letters/ЧА", "Letters/И+", "Letters/КА"}},
        {"О-рё-л", "Орёл", {"О", "рё", "л"}, {"Letters/О", "Letters/РYO", "Letters/Л"}},
        {"Кит",
         "Кит",
         {"К", "и", "т"},
         {"Letters/К", "Letters/И", "Letters/Т"}},  // no hyphen: letters
        {"", "", {}, {}},
        {"  Ле-в | lion ", "Лев", {"Ле", "в"}, {"Letters/ЛЕ", "Letters/В"}},
        {"#yak#",
         "#yak#",
         {"#", "y", "a", "k", "#"},
         {"Letters/#", "Letters/Y", "Letters/A", "Letters/K", "Letters/#"}},
    };
    for (const Case& c : cases) {
        const WordCardInfo info(c.rawName, "res", WordCardMode::studyCard);
        EXPECT_EQ(info.name, c.name) << c.rawName;
        EXPECT_EQ(PieceNames(info), c.pieces) << c.rawName;
        EXPECT_EQ(SoundPaths(info), c.sounds) << c.rawName;
        // Sound keeps the piece's text as written; the remapping shows up in the resource path
        // alone.
        for (const auto& p : info.phonemes) EXPECT_EQ(p.Sound, p.Name);
    }
}

TEST_F(WordCardInfoTest, DisplayedWordIsUpperCase) {
    const auto info =
        std::make_shared<const WordCardInfo>("Ба-р-су-к", "badger", WordCardMode::studyCard);
    EXPECT_EQ(WordCard(info).LocalizedName(), "БАРСУК");
    const auto uk =
        std::make_shared<const WordCardInfo>("Ї-жа-к ґ є і", "hedgehog", WordCardMode::studyCard);
    // The Ukrainian letters ї, ґ, є and і must change case too, and the spaces inside a name
    // survive while its hyphens go.
    EXPECT_EQ(WordCard(uk).LocalizedName(), "ЇЖАК Ґ Є І");
}

TEST_F(WordCardInfoTest, MoreThanTwoPartsLogAndStillParseTheFirst) {
    engine::LogCapture log;
    // A surplus part is reported as an error but does not stop the parse: the first part still
    // gives "Ё" and "ж".
    const WordCardInfo info("Ё-ж|a|b", "hedgehog", WordCardMode::studyCard);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "parts.Length > 2, rowName: Ё-ж|a|b"));
    EXPECT_EQ(info.name, "Ёж");
    EXPECT_EQ(info.phonemes.size(), 2u);

    log.Clear();
    // Two parts are the normal form, a name and a note after the bar. The log is cleared first so
    // that the earlier error cannot be found again.
    const WordCardInfo two("Ё-ж|a", "hedgehog", WordCardMode::studyCard);
    EXPECT_FALSE(log.Contains("parts.Length"));
}

TEST_F(WordCardInfoTest, HyphenPiecesStandAsSplit) {
    // Trimming applies to the name as a whole and not to each piece, so the space after the hyphen
    // stays in " р". RemapLetter drops such spaces when the sound name is made.
    const WordCardInfo info("Ба- р", "x", WordCardMode::studyCard);
    EXPECT_EQ(PieceNames(info), (Strings{"Ба", " р"}));
}

TEST_F(WordCardInfoTest, OnlyStudyCardsAreParsed) {
    // For an exam button the name and the pieces stay empty, so its text has to be taken from
    // rawName; the picture path works as for other cards.
    const WordCardInfo button("Кнопка экзамена", "landscape", WordCardMode::examButton);
    EXPECT_TRUE(button.phonemes.empty());
    EXPECT_TRUE(button.name.empty());
    EXPECT_EQ(button.rawName, "Кнопка экзамена");
    EXPECT_EQ(button.ImageResourceName(), "Images/landscape");
}

TEST_F(WordCardInfoTest, RemapLetter) {
    struct Case {
        const char* sound;
        const char* resName;
    };
    // Spaces around the piece go, letters become upper case, and Й and Ё are replaced wherever
    // they stand: "ЙЁ" gives "И+YO". An empty piece stays empty.
    const Case cases[] = {
        {"ё", "YO"},  {" Ё ", "YO"}, {"рё", "РYO"}, {"й", "И+"}, {"Йо", "И+О"}, {"ЙЁ", "И+YO"},
        {"ба", "БА"}, {"ґ", "Ґ"},    {"ї", "Ї"},    {"ь", "Ь"},  {"z", "Z"},    {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordCardInfo::Phonema::RemapLetter(c.sound), c.resName) << c.sound;
    }
    // The extra parentheses are needed because the macro would take the comma inside the braces as
    // the end of its argument.
    EXPECT_EQ((WordCardInfo::Phonema{"рё", "рё"}.SoundResName()), "РYO");
}

TEST_F(WordCardInfoTest, UkrainianLearningUsesTheUkFoldersAndTheAnimalsTable) {
    // Must come before the card is built: the constructor without a raw name looks the word up in
    // the table of the current language.
    MyLang::SetUI_Language(LangCode::UK);
    const WordCardInfo info("hedgehog", WordCardMode::studyCard);
    EXPECT_EQ(info.rawName, "Ї-жа-к");
    EXPECT_EQ(info.name, "Їжак");
    EXPECT_EQ(SoundPaths(info), (Strings{"Letters-UK/Ї", "Letters-UK/ЖА", "Letters-UK/К"}));
    EXPECT_EQ(info.NameSoundResourceName(), "Names-UK/hedgehog");
    EXPECT_EQ(info.ImageResourceName(), "Images/hedgehog");

    // A word missing from the table arrives as "#" + resName + "#" and is parsed like any other.
    const WordCardInfo missing("dinosaur", WordCardMode::studyCard);
    EXPECT_EQ(missing.rawName, "#dinosaur#");
    // Eight letters of "dinosaur" and the two "#" signs, one piece each because there is no
    // hyphen.
    EXPECT_EQ(missing.phonemes.size(), 10u);

    MyLang::SetUI_Language(LangCode::RU);
    // The same card, built under Ukrainian, now answers with the Russian folder, since the folder
    // is chosen at each call.
    EXPECT_EQ(info.NameSoundResourceName(), "Names/hedgehog");
}

TEST_F(WordCardInfoTest, StrToStrArraySplitsCharacters) {
    // The cut is by character and not by byte: each of these Cyrillic letters takes two bytes in
    // UTF-8.
    EXPECT_EQ(WordCardInfo::StrToStrArray("Ёж!"), (Strings{"Ё", "ж", "!"}));
    EXPECT_TRUE(WordCardInfo::StrToStrArray("").empty());
}

// Reading by pieces, a lone consonant is said bare when the pack has its bare sound ([к], not
// "ка"); a pack without one, and every longer piece, plays the piece's own sound as before.
struct PieceSoundCase {
    // Becomes the last part of the test's name, so it must be unique and hold just letters, digits
    // or underscores.
    const char* name;
    const char* piece;
    const char* path;  // the clip played
    float length;      // seconds
};

// WordCardInfoTest takes no parameters itself, so the parameter interface is added beside it and
// the fixture's set-up is kept.
class PieceSoundTest : public WordCardInfoTest,
                       public ::testing::WithParamInterface<PieceSoundCase> {};

TEST_P(PieceSoundTest, PlaysTheBareSoundWhenThePackHasOne) {
    const PieceSoundCase& c = GetParam();
    engine::LogCapture log;
    const WordCardInfo::Phonema piece{c.piece, c.piece};
    // PlaySound returns the length of the clip it played. The clips in the cases differ in length,
    // so the number shows which one was used.
    EXPECT_NEAR(piece.PlaySound(), c.length, 0.001f);
    EXPECT_TRUE(log.Contains(std::string("path: ") + c.path))
        << ::testing::PrintToString(log.lines());
    // Exactly one play is logged, so falling back from a bare sound to the ordinary one must not
    // play or report twice.
    EXPECT_EQ(log.Count("Play sound"), 1) << ::testing::PrintToString(log.lines());
}

// "к" has a bare clip among the fixtures and "л" has none, which covers both outcomes for a lone
// consonant.
INSTANTIATE_TEST_SUITE_P(
    Pieces, PieceSoundTest,
    ::testing::Values(PieceSoundCase{"LoneConsonantWithBareSound", "к", "Letters/Bare/К", 0.10f},
                      PieceSoundCase{"UpperCaseAndSpacesAlike", " К ", "Letters/Bare/К", 0.10f},
                      PieceSoundCase{"OlderPackWithoutBareSound", "л", "Letters/Л", 0.35f},
                      PieceSoundCase{"SyllableKeepsItsSound", "ба", "Letters/БА", 0.25f},
                      PieceSoundCase{"LoneVowelKeepsItsSound", "ё", "Letters/YO", 0.5f}),
    [](const ::testing::TestParamInfo<PieceSoundCase>& p) { return p.param.name; });

TEST_F(WordCardInfoTest, BareSoundPathsFollowTheLearningLanguage) {
    EXPECT_EQ((WordCardInfo::Phonema{"й", "й"}.BareSoundResourcePath()), "Letters/Bare/И+");
    // A piece of several letters gets an empty path and not one under Bare, in line with "ба"
    // playing its ordinary clip above.
    EXPECT_EQ((WordCardInfo::Phonema{"ба", "ба"}.BareSoundResourcePath()), "");
    MyLang::SetUI_Language(LangCode::UK);
    EXPECT_EQ((WordCardInfo::Phonema{"г", "г"}.BareSoundResourcePath()), "Letters-UK/Bare/Г");
    MyLang::SetUI_Language(LangCode::RU);
}

}  // namespace
}  // namespace grovekeep
