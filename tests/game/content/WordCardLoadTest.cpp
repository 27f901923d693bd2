/*
 * Checks how a card loads its picture, the picture's metadata and its name recording, and how
 * cards that share a picture release it. A static table counts the registrations for each resource
 * name: Load adds one, UnLoad takes one away, and the picture goes when the count reaches zero.
 * The remaining tests cover absent or unreadable resources, where a missing picture makes Load
 * fail but a missing recording or bad metadata does not.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/LogCapture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/content/WordCard.h"
#include "tests/game/content/GameCoreTest.h"

namespace grovekeep {
namespace {

class WordCardLoadTest : public testing::GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        engine::RenderSystem::RegisterLoaders();  // pictures load without a window
    }

    static std::shared_ptr<const WordCardInfo> Info(const char* resName,
                                                    WordCardMode mode = WordCardMode::studyCard) {
        return std::make_shared<const WordCardInfo>("Ки-т", resName, mode);
    }
    // Gives the registration count for a name, or -1 if the table has no entry, so a name that was
    // never registered can be told from one released back to 0.
    static int Registered(const std::string& resName) {
        const auto& map = WordCard::registeredAssets();
        const auto it = map.find(resName);
        return it == map.end() ? -1 : it->second;
    }
};

// How it is used: a card loads its picture, metadata and name recording, and releases them.
TEST_F(WordCardLoadTest, LoadsPictureMetadataAndNameRecording) {
    WordCard card(Info("wide"));
    engine::LogCapture log;
    ASSERT_TRUE(card.Load());
    EXPECT_TRUE(card.IsLoaded());
    ASSERT_NE(card.image, nullptr);
    EXPECT_EQ(card.image->width(), 8);
    ASSERT_NE(card.nameSound, nullptr);
    EXPECT_FLOAT_EQ(card.nameSound->length(), 0.75f);
    EXPECT_EQ(card.imageCopyright.author, "A. Painter");
    EXPECT_TRUE(card.IsNeedToShowCopyrightInfo());
    EXPECT_EQ(card.imageCenter, engine::Vector3(0.4f, 0.6f, 1.9f));
    EXPECT_EQ(card.scaleFactor, engine::Vector3(1.1f, 1.2f, 0.0f));
    EXPECT_TRUE(log.Contains("*L* Loading WordCard, n:1 res:Images/wide"));
    EXPECT_TRUE(log.Contains("*L* OK, loadTime="));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    EXPECT_TRUE(card.Load());  // already loaded: no second registration
    // A second Load on the same card returns true without counting again, so the single UnLoad
    // below is enough to free the picture.
    EXPECT_EQ(Registered("wide"), 1);
    card.UnLoad();
    EXPECT_FALSE(card.IsLoaded());
    EXPECT_EQ(card.image, nullptr);
    EXPECT_TRUE(log.Contains("#L# Unloading WordCard, res:Images/wide"));
}

TEST_F(WordCardLoadTest, CardsSharingAPictureReleaseItWithTheLastUnload) {
    WordCard first(Info("wide"));
    WordCard second(Info("wide", WordCardMode::examCard));
    ASSERT_TRUE(first.Load());
    ASSERT_TRUE(second.Load());
    // Both cards use one resource name, so their registrations add up to 2 although their modes
    // differ.
    EXPECT_EQ(Registered("wide"), 2);
    EXPECT_EQ(first.image, second.image);  // one picture in memory

    engine::LogCapture log;
    first.UnLoad();
    // The count drops from 2 to 1, so the picture is kept and the first card goes on showing it.
    // The second unload takes the count to 0 and releases it.
    EXPECT_EQ(Registered("wide"), 1);
    EXPECT_TRUE(first.IsLoaded());  // another card still shows the picture
    EXPECT_NE(first.image, nullptr);
    EXPECT_TRUE(log.Contains("#L# registerAssetUnload, n:1, res:Images/wide"));

    second.UnLoad();
    EXPECT_EQ(Registered("wide"), 0);
    EXPECT_FALSE(second.IsLoaded());
    EXPECT_EQ(second.image, nullptr);
}

TEST_F(WordCardLoadTest, UnloadOfANeverLoadedCardChangesNothing) {
    WordCard card(Info("wide"));
    card.UnLoad();
    // UnLoad on a card that never loaded must not create an entry or push a count below zero, as
    // that would upset the cards that share the picture.
    EXPECT_EQ(Registered("wide"), -1);
    EXPECT_FALSE(card.IsLoaded());
}

TEST_F(WordCardLoadTest, MissingPictureShowsWhiteAndStaysRegistered) {
    WordCard card(Info("nopicture"));
    engine::LogCapture log;
    EXPECT_FALSE(card.Load());
    EXPECT_FALSE(card.IsLoaded());
    // The white texture stands in for the picture, so code that draws the card still has something
    // to show although Load returned false.
    EXPECT_EQ(card.image, engine::Texture::white());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "*L* ERROR LOADING: nopicture"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "# nameSound == null, respath=Names/nopicture"));
    EXPECT_EQ(Registered("nopicture"), 1);
    card.UnLoad();  // not loaded: nothing undone
    EXPECT_EQ(Registered("nopicture"), 1);
}

TEST_F(WordCardLoadTest, OnlyStudyCardsMissTheirNameRecording) {
    WordCard button(Info("square", WordCardMode::examButton));
    engine::LogCapture log;
    ASSERT_TRUE(button.Load());
    // An exam button has no word to speak, so its missing recording is not logged, while the study
    // card below logs an error for the same picture.
    EXPECT_EQ(button.nameSound, nullptr);
    EXPECT_FALSE(log.Contains("nameSound == null"));

    WordCard study(Info("square"));
    ASSERT_TRUE(study.Load());  // still loads
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "# nameSound == null, respath=Names/square"));
}

TEST_F(WordCardLoadTest, EmptyOrMalformedMetadataLeavesTheDefaults) {
    WordCard empty(Info("square"));
    ASSERT_TRUE(empty.Load());
    EXPECT_EQ(empty.imageCenter, engine::Vector3(0.0f));
    EXPECT_FALSE(empty.IsNeedToShowCopyrightInfo());

    engine::LogCapture log;
    WordCard malformed(Info("plain"));
    // Metadata that cannot be read costs a warning, not the card: the picture loads and the
    // defaults stay.
    ASSERT_TRUE(malformed.Load());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "bad picture metadata, res:Images/plain"));
    EXPECT_EQ(malformed.imageCenter, engine::Vector3(0.0f));
}

TEST_F(WordCardLoadTest, AspectFactorOfTheLoadedPicture) {
    struct Case {
        const char* resName;
        float aspect;
        bool warning;
    };
    // The aspect is looked up by picture path. A picture with no entry gets the neutral factor 1.0
    // and a warning that names the path, as plain shows.
    for (const Case& c :
         {Case{"wide", 2.0f, false}, Case{"square", 1.5f, false}, Case{"plain", 1.0f, true}}) {
        WordCard card(Info(c.resName));
        ASSERT_TRUE(card.Load()) << c.resName;
        // Starts after Load, so messages written while loading cannot be taken for the aspect
        // warning.
        engine::LogCapture log;
        EXPECT_FLOAT_EQ(card.GetAspectFactor(), c.aspect) << c.resName;
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning,
                               std::string("ERROR: Can't find aspect for: Images/") + c.resName),
                  c.warning)
            << c.resName;
    }
}

}  // namespace
}  // namespace grovekeep
