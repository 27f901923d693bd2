// The UTF-8 helpers on the letters the game meets, and on bytes that are not UTF-8.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/localization/Utf8.h"

namespace grovekeep {
namespace {

using ::testing::ElementsAre;

// How it is used: a word's letters, its length and its upper case.
TEST(Utf8Test, HowItIsUsed) {
    EXPECT_THAT(Utf8::Characters("ёжик"), ElementsAre("ё", "ж", "и", "к"));
    EXPECT_EQ(Utf8::Length("ёжик"), 4u);
    EXPECT_EQ(Utf8::ToUpper("ёжик"), "ЁЖИК");
}

TEST(Utf8Test, UpperCaseOfTheCyrillicLettersAndTheApostrophe) {
    struct Case {
        const char* text;
        const char* upper;
    };
    for (const Case& c : {
             Case{"ё", "Ё"},
             Case{"Ё", "Ё"},
             Case{"ґава", "ҐАВА"},
             Case{"Ґ", "Ґ"},
             Case{"єнот", "ЄНОТ"},
             Case{"іжак", "ІЖАК"},
             Case{"їжак", "ЇЖАК"},
             Case{"м'ята", "М'ЯТА"},  // the ASCII apostrophe of Ukrainian spelling
             Case{"мʼята", "МʼЯТА"},  // the modifier letter apostrophe U+02BC
             Case{"м’ята", "М’ЯТА"},  // the typographic apostrophe U+2019
             Case{"абвгдежзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
             Case{"Owl 7", "OWL 7"},
         }) {
        EXPECT_EQ(Utf8::ToUpper(c.text), c.upper) << c.text;
    }
}

TEST(Utf8Test, LengthAndCharactersCountCodePoints) {
    EXPECT_EQ(Utf8::Length("м'ята"), 5u);
    EXPECT_EQ(Utf8::Length("мʼята"), 5u);
    EXPECT_THAT(Utf8::Characters("Їжак"), ElementsAre("Ї", "ж", "а", "к"));
    EXPECT_THAT(Utf8::Characters(""), ElementsAre());
    // A letter with a combining mark is two code points until normalised.
    EXPECT_EQ(Utf8::Length("\u0418\u0306"), 2u);
    EXPECT_EQ(Utf8::Length(Utf8::ToNFC("\u0418\u0306")), 1u);
}

TEST(Utf8Test, NormalFormCComposesLettersAndMarks) {
    struct Case {
        const char* text;
        const char* nfc;
    };
    for (const Case& c : {
             Case{"\u0418\u0306", "Й"},  // И + combining breve
             Case{"\u0435\u0308", "ё"},  // е + combining diaeresis
             Case{"\u0456\u0308", "ї"},  // і + combining diaeresis
             Case{"\u0415\u0308\u0416", "ЁЖ"},
             Case{"Ґ", "Ґ"},  // no decomposition: as it is
             Case{"м'ята", "м'ята"},
         }) {
        EXPECT_EQ(Utf8::ToNFC(c.text), c.nfc) << c.text;
    }
}

// Bytes that are not UTF-8 are kept, one character each, and never read as another letter:
// an overlong "/" stays two stray bytes, not a slash.
TEST(Utf8Test, InvalidAndOverlongBytesPassThroughUnchanged) {
    struct Case {
        std::string text;
        size_t length;  // characters
    };
    const std::vector<Case> cases = {
        {"\xC0\xAF", 2},          // overlong "/"
        {"\xE0\x80\xAF", 3},      // overlong "/" in three bytes
        {"\xED\xA0\x80", 3},      // an encoded surrogate
        {"\xD0", 1},              // truncated: the first byte of "Ж"
        {"\x80\xBF", 2},          // continuation bytes without a lead
        {"\xFF\xFE", 2},          // never UTF-8
        {"ж\xC0\xAFж", 4},        // between letters
        {"\xF4\x90\x80\x80", 4},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(Utf8::Length(c.text), c.length);
        std::string joined;
        for (const std::string& ch : Utf8::Characters(c.text)) joined += ch;
        EXPECT_EQ(joined, c.text);
        EXPECT_EQ(Utf8::Characters(c.text).size(), c.length);
        const std::string upper = Utf8::ToUpper(c.text);
        EXPECT_EQ(upper.find('/'), std::string::npos);
        EXPECT_EQ(Utf8::ToNFC(c.text).find('/'), std::string::npos);
    }
    EXPECT_EQ(Utf8::ToUpper("ж\xC0\xAFж"), "Ж\xC0\xAFЖ");
    EXPECT_EQ(Utf8::ToNFC("\xC0\xAF\u0418\u0306"), "\xC0\xAFЙ");
    EXPECT_EQ(Utf8::ToUpper("\xFF"), "\xFF");
}

// A one-letter word is bound to the next by a no-break space; longer words, numbers and a
// letter before punctuation are not.
struct ShortWordCase {
    const char* name;
    const char* text;
    const char* bound;
};
class KeepShortWordsTest : public ::testing::TestWithParam<ShortWordCase> {};

TEST_P(KeepShortWordsTest, BindsOneLetterWordsToTheNext) {
    EXPECT_EQ(Utf8::KeepShortWordsWithNext(GetParam().text), GetParam().bound);
}

INSTANTIATE_TEST_SUITE_P(
    Words, KeepShortWordsTest,
    ::testing::Values(ShortWordCase{"UkrainianConjunction", "Збери ім'я з букв і картинка",
                                    "Збери ім'я з\u00A0букв і\u00A0картинка"},
                      ShortWordCase{"AtTheStart", "В лесу", "В\u00A0лесу"},
                      ShortWordCase{"SeveralInARow", "а в и", "а\u00A0в\u00A0и"},
                      ShortWordCase{"AfterAQuoteOrBracket", "«я тут» (и там)",
                                    "«я\u00A0тут» (и\u00A0там)"},
                      ShortWordCase{"AfterANewLine", "Привет!\nА ты?", "Привет!\nА\u00A0ты?"},
                      ShortWordCase{"LongerWordsStay", "он и она", "он и\u00A0она"},
                      ShortWordCase{"LetterBeforePunctuation", "пункт б, далее", "пункт б, далее"},
                      ShortWordCase{"LastLetterOfAWord", "кит и", "кит и"},
                      ShortWordCase{"DigitsAreNotWords", "5 котов", "5 котов"},
                      ShortWordCase{"OnlyTheFirstSpace", "и  два", "и\u00A0 два"},
                      ShortWordCase{"NotUtf8PassesThrough", "\xff и я", "\xff и\u00A0я"}),
    [](const ::testing::TestParamInfo<ShortWordCase>& c) { return c.param.name; });

}  // namespace
struct ApostropheCase {
    const char* name;
    const char* text;
    const char* drawn;
};

class TypographicApostropheTest : public ::testing::TestWithParam<ApostropheCase> {};

TEST_P(TypographicApostropheTest, DrawsTheLetterApostrophe) {
    EXPECT_EQ(Utf8::TypographicApostrophes(GetParam().text), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypographicApostropheTest,
    ::testing::Values(ApostropheCase{"InAWord", "Хом'як", "Хом\u02BCяк"},
                      ApostropheCase{"ALetterAlone", "'", "\u02BC"},
                      ApostropheCase{"Several", "п'ять, дев'ять", "п\u02BCять, дев\u02BCять"},
                      ApostropheCase{"TypographicOnesStay", "м\u02BCя м\u2019я",
                                     "м\u02BCя м\u2019я"},
                      ApostropheCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<ApostropheCase>& c) { return c.param.name; });

}  // namespace grovekeep
