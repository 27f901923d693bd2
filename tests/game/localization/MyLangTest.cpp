/*
 * Checks how the interface language is chosen at a start, stored in the preferences and passed on
 * to texts, learning language and word lists. A stored name wins; without one the device language
 * is mapped to a code and stored. The code is then narrowed to Russian or Ukrainian for use, while
 * the stored value keeps the unfiltered choice. The language is settled once per start, so the
 * tests prepare preferences and device first, then call Restart, then read.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/content/WordCardInfoList.h"
#include "game/localization/MyLang.h"
#include "game/localization/MyLocalization.h"
#include "tests/game/content/GameCoreTest.h"

namespace grovekeep {
namespace {

using engine::SystemLanguage;

class MyLangTest : public testing::GameCoreTest {};

TEST_F(MyLangTest, FirstStartTakesTheDeviceLanguage) {
    struct Case {
        const char* device;
        const char* stored;  // "LanguageUI" afterwards: as detected, before the edition's filter
        LangCode ui;
        LangCode learning;
        const char* text;
    };
    // The German row shows the two stages: the device language is stored as "DE", then the filter
    // turns it into RU for the interface, the learning language and the text.
    const Case cases[] = {
        {"Ukrainian", "UK", LangCode::UK, LangCode::UK, "Версія {0}"},
        {"English", "EN", LangCode::RU, LangCode::RU, "Версия {0}"},
        {"Belarusian", "RU", LangCode::RU, LangCode::RU, "Версия {0}"},
        {"German", "DE", LangCode::RU, LangCode::RU, "Версия {0}"},
        {"Russian", "RU", LangCode::RU, LangCode::RU, "Версия {0}"},
    };
    for (const Case& c : cases) {
        // Clearing and flushing makes each row a first start. Otherwise the "UK" stored by the
        // first row would win over the later device languages.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        SetDeviceLanguage(c.device);
        Restart();
        EXPECT_EQ(MyLang::Get("VERSION_NO"), c.text) << c.device;
        EXPECT_EQ(engine::PlayerPrefs::GetString(MyLang::kLanguageKey), c.stored) << c.device;
        EXPECT_EQ(MyLang::UI_Language(), c.ui) << c.device;
        EXPECT_EQ(MyLang::LearningLanguage(), c.learning) << c.device;
    }
}

TEST_F(MyLangTest, StoredChoiceWinsOverTheDeviceAndIsNotRewritten) {
    struct Case {
        const char* stored;
        LangCode ui;
    };
    // The device is Ukrainian throughout, so the RU and FR rows would give UK if the stored value
    // lost. FR is a known code but not an offered one, hence RU. Lower-case "uk" is understood and
    // stays as written.
    for (const Case& c : {Case{"uk", LangCode::UK}, Case{"UK", LangCode::UK},
                          Case{"RU", LangCode::RU}, Case{"FR", LangCode::RU}}) {
        engine::PlayerPrefs::SetString(MyLang::kLanguageKey, c.stored);
        engine::PlayerPrefs::Save();
        SetDeviceLanguage("Ukrainian");
        Restart();
        EXPECT_EQ(MyLang::UI_Language(), c.ui) << c.stored;
        EXPECT_EQ(engine::PlayerPrefs::GetString(MyLang::kLanguageKey), c.stored);
    }
}

TEST_F(MyLangTest, UnknownStoredNameStartsInRussianWithAnError) {
    engine::PlayerPrefs::SetString(MyLang::kLanguageKey, "Elvish");
    engine::PlayerPrefs::Save();
    Restart();
    // The capture begins after Restart and still sees the error, so the stored name is parsed at
    // the first query. The unknown name becomes EN, which the filter then turns into RU.
    engine::LogCapture log;
    EXPECT_EQ(MyLang::UI_Language(), LangCode::RU);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "StringToLangCode(), language not found: Elvish"));
}

TEST_F(MyLangTest, WritingTheInterfaceLanguageSwitchesTextsLearningAndLevels) {
    EXPECT_EQ(MyLang::UI_Language(), LangCode::RU);
    EXPECT_EQ(WordCardInfoList::GetListByIndex(0)->front()->rawName, "Ё-ж");
    // The counter is declared before the subscription token and so outlives it, since the callback
    // writes to it by reference.
    int changes = 0;
    auto token = MyLocalization::OnLanguageChanged().Subscribe([&] { ++changes; });

    MyLang::SetUI_Language(LangCode::UK);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(MyLang::Get("VERSION_NO"), "Версія {0}");
    EXPECT_EQ(MyLang::LearningLanguage(), LangCode::UK);
    EXPECT_EQ(MyLang::CurrentLanguageStr(), "UK/UK");
    EXPECT_EQ(WordCardInfoList::GetListByIndex(0)->front()->rawName, "Ї-жа-к");

    // The current language again: nothing changes but the stored key is rewritten.
    engine::PlayerPrefs::SetString(MyLang::kLanguageKey, "uk");
    MyLang::SetUI_Language(LangCode::UK);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString(MyLang::kLanguageKey), "UK");

    // An unsupported choice is stored as chosen and shown in Russian.
    MyLang::SetUI_Language(LangCode::DE);
    // The count rises because the language in use goes from UK to RU, even though the code asked
    // for was DE.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(MyLang::UI_Language(), LangCode::RU);
    EXPECT_EQ(engine::PlayerPrefs::GetString(MyLang::kLanguageKey), "DE");
}

TEST_F(MyLangTest, ChoiceSurvivesARestartOnceFlushed) {
    MyLang::SetUI_Language(LangCode::UK);
    engine::PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(MyLang::UI_Language(), LangCode::UK);
}

TEST_F(MyLangTest, SystemLanguageTable) {
    struct Case {
        SystemLanguage system;
        LangCode code;
    };
    // This mapping comes before the filter, so German still gives DE here. Languages without a row
    // of their own fall to EN, as Polish and Unknown do, and plain Chinese counts as simplified.
    const Case cases[] = {
        {SystemLanguage::Belarusian, LangCode::RU},
        {SystemLanguage::Russian, LangCode::RU},
        {SystemLanguage::Ukrainian, LangCode::UK},
        {SystemLanguage::German, LangCode::DE},
        {SystemLanguage::French, LangCode::FR},
        {SystemLanguage::Spanish, LangCode::ES},
        {SystemLanguage::Korean, LangCode::KO},
        {SystemLanguage::Japanese, LangCode::JA},
        {SystemLanguage::Chinese, LangCode::zh_CN},
        {SystemLanguage::ChineseSimplified, LangCode::zh_CN},
        {SystemLanguage::ChineseTraditional, LangCode::zh_TW},
        {SystemLanguage::English, LangCode::EN},
        {SystemLanguage::Polish, LangCode::EN},
        {SystemLanguage::Unknown, LangCode::EN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MyLang::SystemLanguageToLangCode(c.system), c.code) << static_cast<int>(c.system);
    }
}

TEST_F(MyLangTest, OnlyRussianAndUkrainianAreOffered) {
    // The codes are walked by number from 0 to 9, so a code added after these needs the bound
    // raised to be covered.
    for (int i = 0; i <= 9; ++i) {
        const auto code = static_cast<LangCode>(i);
        const LangCode expected = (code == LangCode::UK) ? LangCode::UK : LangCode::RU;
        EXPECT_EQ(MyLang::RemoveUnsupportedLanguage(code), expected) << LangCodeName(code);
    }
}

}  // namespace
}  // namespace grovekeep
