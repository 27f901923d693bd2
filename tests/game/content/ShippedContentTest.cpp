/*
 * Reads the installed content pack through the same classes the game uses and checks that words,
 * picture metadata and the aspect table fit the code. Levels are built under both interface
 * languages, and each picture's text is parsed by a WordCard without loading the picture. Each
 * test skips itself when its key resource is absent, so a checkout without the pack does not fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Application.h"
#include "game/content/MyUtils.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfoList.h"
#include "game/localization/MyLang.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
namespace {

// The default content pack in assets/ against what the code expects of it.
class ShippedContentTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Fixing the device language before any level is built keeps the machine's own language
        // out of the results.
        engine::Application::SetSystemLanguageOverride("Russian");
    }
};

TEST_F(ShippedContentTest, EveryUkrainianCardHasItsRowAndEveryCardSpellsItsName) {
    if (!engine::Resources::Exists<engine::TextAsset>("MyLocalizationData"))
        GTEST_SKIP() << "no content pack";
    engine::LogCapture log;
    for (const LangCode language : {LangCode::RU, LangCode::UK}) {
        MyLang::SetUI_Language(language);
        ASSERT_EQ(WordCardInfoList::Levels().size(), 16u);
        for (const auto& level : WordCardInfoList::Levels()) {
            for (const auto& info : *level) {
                // A word missing from the table comes back wrapped in number signs, so a leading
                // one means a missing row.
                EXPECT_FALSE(info->rawName.starts_with("#"))
                    << LangCodeName(language) << " " << info->resName();
                // Joining the pieces must give back the written word: for a card spelled Ё-ж, the
                // pieces Ё and ж make Ёж.
                std::string spelled;
                for (const auto& piece : info->phonemes) spelled += piece.Name;
                EXPECT_EQ(spelled, info->name);
                EXPECT_FALSE(info->name.empty()) << info->resName();
            }
        }
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_NE(MyLang::Get("UK"), "#UK#");
}

TEST_F(ShippedContentTest, EveryPictureMetadataReads) {
    if (!engine::Resources::Exists<engine::TextAsset>("MyLocalizationData"))
        GTEST_SKIP() << "no content pack";
    // The exam button is not one of the level cards, so its description is added by hand to have
    // its picture checked too.
    std::vector<std::shared_ptr<const WordCardInfo>> infos{WordCardInfoList::examCardButton()};
    for (const auto& level : WordCardInfoList::Levels())
        infos.insert(infos.end(), level->begin(), level->end());
    for (const auto& info : infos) {
        const auto text = engine::Resources::Load<engine::TextAsset>(info->ImageResourceName());
        ASSERT_NE(text, nullptr) << info->resName();
        WordCard card(info);
        EXPECT_TRUE(card.ReadImageMetadata(text->text())) << info->resName();
        // Zero is what imageCenter holds when metadata sets nothing, so a positive z shows that a
        // real value was read.
        EXPECT_GT(card.imageCenter.z, 0.0f) << info->resName();
    }
}

TEST_F(ShippedContentTest, AspectTableReads) {
    if (!engine::Resources::Exists<engine::TextAsset>("jpg_aspects"))
        GTEST_SKIP() << "no content pack";
    engine::LogCapture log;
    // The returned aspect is ignored; the call is made for the log line that loading the table
    // writes.
    MyUtils::ImageAspects::Get("Images/hedgehog");
    EXPECT_TRUE(log.Contains("* Loaded imageAspectTable. Count:"));
    EXPECT_FALSE(log.Contains("Count:0"));
}

}  // namespace
}  // namespace grovekeep
