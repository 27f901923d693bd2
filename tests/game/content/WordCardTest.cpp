/*
 * Drives a WordCard directly, without loading pictures, and checks four sides of it: state setters
 * that notify subscribers, the hold count, the licence rule for showing credits, and the reading
 * of picture metadata from JSON. The tests share one immutable description but build their own
 * cards from it, so status, holds and metadata start fresh in each. Where a result is a log line,
 * a LogCapture must exist before the call that writes it. Metadata reading is all or nothing: a
 * good text replaces the card's values and a bad one leaves them as they were.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/LogCapture.h"
#include "game/content/CopyrightInfo.h"
#include "game/content/WordCard.h"
#include "tests/game/content/GameCoreTest.h"

namespace grovekeep {
namespace {

using Status = WordCard::WordCardStatus;

class WordCardTest : public testing::GameCoreTest {
protected:
    // The first text differs from the second on purpose of the log checks below: messages and the
    // picture's path carry "hedgehog", not "Ё-ж".
    std::shared_ptr<const WordCardInfo> info_ =
        std::make_shared<const WordCardInfo>("Ё-ж", "hedgehog", WordCardMode::studyCard);
};

TEST_F(WordCardTest, StartsNotLoadedWithTheDescriptionsMode) {
    const WordCard card(
        std::make_shared<const WordCardInfo>("x", "landscape", WordCardMode::examButton));
    EXPECT_FALSE(card.IsLoaded());
    EXPECT_EQ(card.mode, WordCardMode::examButton);
    EXPECT_EQ(card.Status(), Status::NotStarted);
    EXPECT_EQ(card.FrostProgress(), 0.0f);
    EXPECT_EQ(card.wordCardList, nullptr);
    EXPECT_FALSE(card.IsCurrent());
}

TEST_F(WordCardTest, SettersRaiseOnlyOnChangeAfterStoring) {
    WordCard card(info_);
    std::vector<Status> statuses;
    std::vector<float> frosts;
    auto a = card.OnStatusChanged.Subscribe([&](WordCard& c) { statuses.push_back(c.Status()); });
    auto b = card.OnFrostAmountChanged.Subscribe(
        [&](WordCard& c) { frosts.push_back(c.FrostProgress()); });

    // NotStarted and 0.0 are the starting values, so setting them raises nothing. Of the seven
    // calls here three change something, which gives two statuses and one frost value. The
    // handlers read the value back from the card, so they would record the old one if the event
    // came before the store.
    card.SetStatus(Status::NotStarted);
    card.SetStatus(Status::Playing);
    card.SetStatus(Status::Playing);
    card.SetStatus(Status::Complete);
    card.SetFrostProgress(0.0f);
    card.SetFrostProgress(0.5f);
    card.SetFrostProgress(0.5f);
    EXPECT_EQ(statuses, (std::vector<Status>{Status::Playing, Status::Complete}));
    EXPECT_EQ(frosts, (std::vector<float>{0.5f}));
}

TEST_F(WordCardTest, LockCountsHoldsAndComplainsBelowZero) {
    WordCard card(info_);
    engine::LogCapture log;
    EXPECT_EQ(card.Lock(), 1);
    EXPECT_EQ(card.Lock(), 2);
    EXPECT_TRUE(log.Contains("#L# Lock:2, res:hedgehog"));
    // Unlock reports whether the card is free: from 2 holds it goes to 1 and returns false, then
    // to 0 and returns true.
    EXPECT_FALSE(card.Unlock());
    EXPECT_TRUE(card.Unlock());
    EXPECT_TRUE(log.Contains("#L# Unlock:0, res:hedgehog"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // One release too many takes the count to -1. It still returns true, but logs an error instead
    // of failing.
    EXPECT_TRUE(card.Unlock());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "#L# lockCount == -1, res:hedgehog"));
}

TEST_F(WordCardTest, LicenceRule) {
    struct Case {
        const char* license;
        bool needed;
    };
    // Blanks around the licence are ignored, and then an empty text or exactly "CC0" needs no
    // credit. The match is case-sensitive and covers the whole text, so "cc0" and "CC0 1.0" both
    // need one.
    const Case cases[] = {
        {"CC0", false}, {"  CC0 ", false},   {"", false},       {" \t", false},
        {"cc0", true},  {"CC BY 4.0", true}, {"CC0 1.0", true},
    };
    for (const Case& c : cases) {
        WordCard card(info_);
        card.imageCopyright.license = c.license;
        EXPECT_EQ(card.IsNeedToShowCopyrightInfo(), c.needed) << "'" << c.license << "'";
    }
    EXPECT_FALSE(WordCard(info_).IsNeedToShowCopyrightInfo());  // no metadata at all
}

TEST_F(WordCardTest, CopyrightTextForm) {
    const CopyrightInfo info{"Hedgehog", "Jane Doe", "CC BY 4.0", "https://example.org/h"};
    EXPECT_EQ(info.ToString(), "\"Hedgehog\" by Jane Doe (CC BY 4.0)\nhttps://example.org/h");
    EXPECT_EQ(CopyrightInfo{}.ToString(), "\"\" by  ()\n");
}

TEST_F(WordCardTest, ReadsPictureMetadata) {
    WordCard card(info_);
    ASSERT_TRUE(card.ReadImageMetadata(R"({
      "imageCopyright": {"imageName": "Hedgehog", "author": "Jane", "license": "CC BY 4.0"},
      "imageCenter": {"x": 0.25, "y": 0.5, "z": 1.8},
      "scaleFactor": {"x": 2, "z": 3.5}})"));
    EXPECT_EQ(card.imageCopyright.imageName, "Hedgehog");
    EXPECT_EQ(card.imageCopyright.author, "Jane");
    EXPECT_EQ(card.imageCopyright.license, "CC BY 4.0");
    EXPECT_EQ(card.imageCopyright.url, "");
    EXPECT_EQ(card.imageCenter, engine::Vector3(0.25f, 0.5f, 1.8f));
    EXPECT_EQ(card.scaleFactor, engine::Vector3(2.0f, 0.0f, 3.5f));  // a missing coordinate reads 0

    // An empty object is valid and resets what the first read stored, so a card keeps nothing from
    // earlier metadata.
    ASSERT_TRUE(card.ReadImageMetadata("{}"));
    EXPECT_EQ(card.imageCenter, engine::Vector3(0.0f));
    EXPECT_EQ(card.imageCopyright.license, "");
}

TEST_F(WordCardTest, MalformedMetadataIsLoggedAndTreatedAsMissing) {
    // Besides broken JSON and wrong types, the last three are numbers out of range: 1e39 and
    // -1e300 fit a double but not a float, whose limit is about 3.4e38, and 1e400 does not even
    // fit a double.
    const char* cases[] = {
        "not json at all",
        "[1, 2]",
        R"({"imageCenter": "middle"})",
        R"({"imageCenter": {"x": "0.5"}})",
        R"({"imageCopyright": {"license": 4}})",
        R"({"scaleFactor": {"x": true}})",
        R"({"imageCenter": {"x": 0.5, "z": 1e39}})",
        R"({"scaleFactor": {"y": -1e300}})",
        R"({"imageCenter": {"x": 1e400}})",
    };
    for (const char* text : cases) {
        WordCard card(info_);
        // The 7 is a marker: a partial read, such as taking x = 0.5 before z = 1e39 is refused,
        // would overwrite it.
        card.imageCenter = engine::Vector3(7.0f);
        engine::LogCapture log;
        EXPECT_FALSE(card.ReadImageMetadata(text)) << text;
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Warning, "bad picture metadata, res:Images/hedgehog"))
            << text;
        EXPECT_EQ(card.imageCenter, engine::Vector3(7.0f)) << text;
        EXPECT_EQ(card.imageCopyright.license, "") << text;
    }
}

}  // namespace
}  // namespace grovekeep
