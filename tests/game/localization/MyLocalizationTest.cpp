/*
 * Checks the static text table: loading it, looking texts up by token, language and section, and
 * changing the current language. The first lookup loads the default table, and later ones reuse
 * it. A missing text is a soft failure that returns the token between hashes and logs one error,
 * while a table that cannot be loaded throws LoadError. Table and language are shared static
 * state, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/localization/LangCode.h"
#include "game/localization/MyLocalization.h"
#include "tests/game/content/GameCoreTest.h"

namespace grovekeep {
namespace {

using ::testing::HasSubstr;

class MyLocalizationTest : public testing::GameCoreTest {};

// How it is used: the table loads at first use; lookups go by token, language and section.
TEST_F(MyLocalizationTest, LoadsOnceAtFirstUseAndAnswersLookups) {
    engine::LogCapture log;
    EXPECT_EQ(MyLocalization::Language(), LangCode::EN);
    EXPECT_EQ(MyLocalization::GetLocalizedString("VERSION_NO", LangCode::RU, "UI"), "Версия {0}");
    // With the language left out the current one is used, still EN here, so the English text comes
    // back although the lookup before it asked for Russian.
    EXPECT_EQ(MyLocalization::GetLocalizedString("VERSION_NO"), "Version {0}");
    EXPECT_EQ(MyLocalization::GetLocalizedString("hedgehog", LangCode::UK, "Animals"), "Ї-жа-к");
    EXPECT_TRUE(log.Contains("Load Section: UI"));
    EXPECT_TRUE(log.Contains("Load Language: uk"));
    // Several lookups came before this, yet the load is logged once: the first of them filled the
    // table for the rest.
    EXPECT_EQ(log.Count("LoadLocalizationDictionaries() done, time: "), 1);
}

TEST_F(MyLocalizationTest, LanguageNamesMatchWithoutRegardToCase) {
    // The fixture names its columns "uk" and "ru"; both load under their codes.
    EXPECT_EQ(MyLocalization::GetLocalizedString("VERSION_NO", LangCode::UK, "UI"), "Версія {0}");
    EXPECT_EQ(MyLocalization::GetLocalizedString("hedgehog", LangCode::RU, "Animals"), "Ё-ж");

    struct Case {
        const char* name;
        LangCode code;
    };
    // Names such as zh_CN mix cases themselves, so both "zh_cn" and "ZH_TW" match only if case is
    // ignored on both sides.
    for (const Case& c :
         {Case{"ru", LangCode::RU}, Case{"Uk", LangCode::UK}, Case{"zh_cn", LangCode::zh_CN},
          Case{"ZH_TW", LangCode::zh_TW}, Case{"ja", LangCode::JA}}) {
        EXPECT_EQ(MyLocalization::StringToLangCode(c.name), c.code) << c.name;
    }
}

TEST_F(MyLocalizationTest, UnknownLanguageNameIsEnglishWithAnError) {
    engine::LogCapture log;
    // The fallback is an ordinary code, so a caller cannot tell it from a real "EN" except by the
    // logged error.
    EXPECT_EQ(MyLocalization::StringToLangCode("Klingon"), LangCode::EN);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "StringToLangCode(), language not found: Klingon"));
}

TEST_F(MyLocalizationTest, MissingTextsShowAsTokenBetweenHashes) {
    struct Case {
        const char* token;
        LangCode language;
        const char* section;
    };
    const Case cases[] = {
        {"noSuchToken", LangCode::RU, "UI"},  // token absent
        {"onlyRu", LangCode::UK, "UI"},       // present for RU only; no fallback
        {"VERSION_NO", LangCode::DE, "UI"},   // language absent
        {"VERSION_NO", LangCode::RU, "ui"},   // section names are case-sensitive
        {"VERSION_NO", LangCode::RU, ""},     // no section
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps the expected count at one; a shared one would climb
        // from 1 to 5.
        engine::LogCapture log;
        EXPECT_EQ(MyLocalization::GetLocalizedString(c.token, c.language, c.section),
                  std::string("#") + c.token + "#")
            << c.token << " " << c.section;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.token << " " << c.section;
    }
}

TEST_F(MyLocalizationTest, TokenOfRussianOnlyIsMissingAfterSwitchToUkrainian) {
    MyLocalization::SetLanguage(LangCode::RU);
    EXPECT_EQ(MyLocalization::GetLocalizedString("onlyRu"), "только по-русски");
    MyLocalization::SetLanguage(LangCode::UK);
    // The capture opens after the successful Russian lookup and the switch, so it counts the
    // failed lookup alone.
    engine::LogCapture log;
    EXPECT_EQ(MyLocalization::GetLocalizedString("onlyRu"), "#onlyRu#");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(MyLocalizationTest, LanguageChangeNotifiesOnceWithTheNewValueInPlace) {
    std::vector<LangCode> seen;
    // The callback reads the language back instead of receiving it, so the new value must be
    // written before subscribers are called. If it were written afterwards, seen would hold EN and
    // UK instead of UK and RU.
    auto token = MyLocalization::OnLanguageChanged().Subscribe(
        [&] { seen.push_back(MyLocalization::Language()); });
    MyLocalization::SetLanguage(LangCode::EN);  // the current value: no notification
    EXPECT_TRUE(seen.empty());
    MyLocalization::SetLanguage(LangCode::UK);
    MyLocalization::SetLanguage(LangCode::UK);
    MyLocalization::SetLanguage(LangCode::RU);
    EXPECT_EQ(seen, (std::vector<LangCode>{LangCode::UK, LangCode::RU}));
}

TEST_F(MyLocalizationTest, MissingResourceRaisesTheLoadError) {
    try {
        MyLocalization::LoadLocalizationDictionaries("NoSuchTable");
        // Reached when nothing was thrown. An exception of another type would pass the handler
        // below and fail the test as well.
        FAIL() << "no error raised";
    } catch (const MyLocalization::LoadError& e) {
        EXPECT_STREQ(e.what(), "LoadLocalizationDictionaries ERROR, locDataResName == NoSuchTable");
    }
}

TEST_F(MyLocalizationTest, MissingDefaultResourceFailsTheFirstUser) {
    // The root must move before the first lookup. Once a table is loaded, lookups are answered
    // from memory and the missing resource would go unnoticed.
    engine::Resources::SetRoot(FixtureRoot() / "no-tables");
    EXPECT_THROW(MyLocalization::GetLocalizedString("VERSION_NO"), MyLocalization::LoadError);
}

TEST_F(MyLocalizationTest, BrokenTablesRaiseTheLoadErrorNamingPathAndCause) {
    struct Case {
        const char* path;
        const char* cause;
    };
    // The rows fail at different stages: syntax, value type, number range, then uniqueness. Of the
    // two SheetId rows, 1e+20 does not fit even 64 bits, while 5000000000 fits 64 but not 32 bits,
    // so the limit is narrower than 64 bits.
    const Case cases[] = {
        {"broken/MyLocalizationData", "parse error"},
        {"wrong-shape/MyLocalizationData", "type must be string"},
        {"sheet-id-huge/MyLocalizationData", "SheetId 1e+20 is out of range"},
        {"sheet-id-wide/MyLocalizationData", "SheetId 5000000000 is out of range"},
        {"duplicate-token/MyLocalizationData", "token twice: a"},
        {"duplicate-section/MyLocalizationData", "section twice: UI"},
        {"duplicate-language/MyLocalizationData",
         "language twice: EN"},  // two unknown names are both EN
    };
    for (const Case& c : cases) {
        try {
            MyLocalization::LoadLocalizationDictionaries(c.path);
            // ADD_FAILURE records the failure and lets the loop go on, where FAIL would leave the
            // test and skip the remaining rows.
            ADD_FAILURE() << c.path << ": no error raised";
        } catch (const MyLocalization::LoadError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.path));
            EXPECT_THAT(e.what(), HasSubstr(c.cause));
        }
    }
}

TEST_F(MyLocalizationTest, ClearLocalizationEmptiesTheTable) {
    MyLocalization::ClearLocalization();
    // An emptied table is not the same as one not yet loaded: this lookup does not fetch the
    // default table again, so the explicit load below is needed to get the texts back.
    EXPECT_EQ(MyLocalization::GetLocalizedString("VERSION_NO", LangCode::RU, "UI"), "#VERSION_NO#");
    MyLocalization::LoadLocalizationDictionaries(std::string(MyLocalization::kDataResourceName));
    EXPECT_EQ(MyLocalization::GetLocalizedString("VERSION_NO", LangCode::RU, "UI"), "Версия {0}");
}

TEST(LangCodeTest, NamesRoundTrip) {
    for (int i = 0; i <= 9; ++i) {
        const auto code = static_cast<LangCode>(i);
        EXPECT_EQ(FindLangCode(LangCodeName(code)), code) << i;
    }
    EXPECT_EQ(LangCodeName(LangCode::zh_TW), "zh_TW");
    // Case may differ but an inner space may not. FindLangCode reports the miss as nullopt, unlike
    // StringToLangCode, which answers EN.
    EXPECT_EQ(FindLangCode("R U"), std::nullopt);
}

}  // namespace
}  // namespace grovekeep
