/*
 * Exercises the level lists and the progress stored for them, over the fixture content. The
 * interface language decides which lists are built, and setting it builds them anew, while stars
 * and opened cards are kept in PlayerPrefs by level index and so outlast both a language switch
 * and a Restart. The log lines of the list builders show which language was built and how often,
 * so a capture has to be open before the call that triggers the build.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/content/SharedLevel.h"
#include "game/content/WordCardInfoList.h"
#include "game/content/WordCardList.h"
#include "game/localization/MyLang.h"
#include "game/localization/MyLocalization.h"
#include "tests/game/content/GameCoreTest.h"

namespace grovekeep {
namespace {

using Status = WordCard::WordCardStatus;

class WordCardInfoListTest : public testing::GameCoreTest {};

TEST_F(WordCardInfoListTest, SixteenRussianLevelsOfSevenCards) {
    // Opened before Levels(), because the first request for the levels is what builds them and
    // writes the log line.
    engine::LogCapture log;
    const auto& levels = WordCardInfoList::Levels();
    EXPECT_TRUE(log.Contains("MakeLevelList_RU()"));
    ASSERT_EQ(levels.size(), 16u);
    for (const auto& level : levels) EXPECT_EQ(level->size(), 7u) << level->listName;
    EXPECT_EQ(WordCardInfoList::GetListName(0), "hedgehog");
    EXPECT_EQ(WordCardInfoList::GetListName(15), "dinosaur");
    EXPECT_EQ(levels[15]->front()->resName(), "turtle");
    EXPECT_EQ(levels[11]->back()->name, "Барсук");
    EXPECT_EQ(levels[10]->at(2)->resName(), "arctic-fox");
    EXPECT_EQ(levels[0]->front()->mode, WordCardMode::studyCard);

    const auto& button = WordCardInfoList::examCardButton();
    EXPECT_EQ(button->rawName, "Кнопка экзамена");
    EXPECT_EQ(button->resName(), "landscape");
    EXPECT_EQ(button->mode, WordCardMode::examButton);
}

TEST_F(WordCardInfoListTest, IndicesOutsideTheLevels) {
    // 16 and -1 are the nearest indices outside 0 to 15. The name falls back to "question" and the
    // list to null, so callers of GetListByIndex must check its result. -1 is also the value
    // SharedLevel::CurrentLevel starts with.
    EXPECT_EQ(WordCardInfoList::GetListName(16), "question");
    EXPECT_EQ(WordCardInfoList::GetListName(-1), "question");
    EXPECT_EQ(WordCardInfoList::GetListByIndex(-1), nullptr);
    EXPECT_EQ(WordCardInfoList::GetListByIndex(16), nullptr);
    EXPECT_FALSE(WordCardInfoList::IsAllCardsOpen(16));
}

TEST_F(WordCardInfoListTest, FreshInstallHasNoStarsAndOnlyTheFirstLevelOpen) {
    for (int level = 0; level < 16; ++level) {
        EXPECT_EQ(WordCardInfoList::GetStarCount(level), 0) << level;
        EXPECT_EQ(WordCardInfoList::GetOpenCardCount(level), 0) << level;
        // A level opens through the stars of the one before it; with no stars anywhere, every
        // level after 0 is locked.
        EXPECT_EQ(WordCardInfoList::IsListLocked(level), level > 0) << level;
    }
}

TEST_F(WordCardInfoListTest, ExamStarsUnlockTheNextLevelAndSurviveARestart) {
    // One star on level 3 is enough to open level 4. Level 5 stays locked, since level 4 has no
    // stars yet.
    WordCardInfoList::SetStarCount(3, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level-3"), 1);
    EXPECT_FALSE(WordCardInfoList::IsListLocked(4));
    EXPECT_TRUE(WordCardInfoList::IsListLocked(5));
    // The setter replaces the stored count and does not add to it: 1 and then 3 reads back as 3.
    WordCardInfoList::SetStarCount(3, 3);

    Restart();  // stored and flushed by the setter
    EXPECT_EQ(WordCardInfoList::GetStarCount(3), 3);
    EXPECT_FALSE(WordCardInfoList::IsListLocked(4));

    // Level 0 is never locked, whatever is stored.
    engine::PlayerPrefs::SetInt("Level--1", 0);
    // "Level--1" is the key pattern applied to index -1, the level before 0. Were level 0 judged
    // like the others, the zero stored there would lock it.
    EXPECT_FALSE(WordCardInfoList::IsListLocked(0));
}

TEST_F(WordCardInfoListTest, CompletingCardsInOrderStoresTheOpenedCount) {
    // What the study player does on each completed card.
    WordCardList list(0);
    // Declared after the list, so it is destroyed before the cards its subscriptions belong to and
    // before the list its callbacks refer to.
    std::vector<engine::Subscription> players;
    for (const auto& card : list.wordCardList) {
        players.push_back(card->OnStatusChanged.Subscribe([&list](WordCard& c) {
            if (c.Status() == Status::Complete)
                WordCardInfoList::SetOpenCardCount(0, list.firstLockedIndex);
        }));
    }
    // Completing cards 0, 1 and 2 must store 3, so firstLockedIndex has to have moved on by the
    // time a card's callback reads it.
    for (int i = 0; i < 3; ++i) list.wordCardList[i]->SetStatus(Status::Complete);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level-0-open"), 3);
    EXPECT_FALSE(WordCardInfoList::IsAllCardsOpen(0));
    // Six of the seven cards are complete after this loop, one short of an open level.
    for (int i = 3; i < 6; ++i) list.wordCardList[i]->SetStatus(Status::Complete);
    EXPECT_FALSE(WordCardInfoList::IsAllCardsOpen(0));
    list.wordCardList[6]->SetStatus(Status::Complete);
    EXPECT_TRUE(WordCardInfoList::IsAllCardsOpen(0));

    Restart();
    EXPECT_EQ(WordCardInfoList::GetOpenCardCount(0), 7);
}

TEST_F(WordCardInfoListTest, SwitchingInterfaceBetweenRussianAndUkrainianRebuildsTheLevels) {
    WordCardInfoList::SetStarCount(0, 2);
    // This list and the one below are taken before the switch and read again after it, to show
    // that a rebuild makes new lists and leaves the content of the old ones as it was.
    const auto russianLevel0 = WordCardInfoList::GetListByIndex(0);
    const WordCardList running(0);  // a running scene keeps its old descriptions

    engine::LogCapture log;
    MyLang::SetUI_Language(LangCode::UK);
    EXPECT_TRUE(log.Contains("MakeLevelList_UK()"));
    const auto& levels = WordCardInfoList::Levels();
    ASSERT_EQ(levels.size(), 16u);
    EXPECT_NE(levels[0], russianLevel0);
    EXPECT_EQ(levels[0]->listName, "hedgehog");
    EXPECT_EQ(levels[0]->front()->resName(), "hedgehog");
    EXPECT_EQ(levels[0]->front()->rawName, "Ї-жа-к");
    EXPECT_EQ(levels[1]->front()->name, "Бик");
    EXPECT_EQ(levels[2]->front()->rawName, "#wolf#");  // absent from the fixture table
    EXPECT_EQ(levels[15]->listName, "dinosaur");
    // Progress belongs to the level's index and not to its language, so the two stars set under
    // Russian are still there.
    EXPECT_EQ(WordCardInfoList::GetStarCount(0), 2);
    EXPECT_EQ(running.wordCardList[0]->cardInfo->rawName, "Ё-ж");
    EXPECT_EQ(russianLevel0->front()->rawName, "Ё-ж");

    // Drops the lines of the earlier build, so the next check can pass only on a new one.
    log.Clear();
    MyLang::SetUI_Language(LangCode::RU);
    EXPECT_TRUE(log.Contains("MakeLevelList_RU()"));
    EXPECT_EQ(WordCardInfoList::GetListByIndex(0)->front()->rawName, "Ё-ж");

    // Another non-Ukrainian interface keeps Russian content (and rebuilds it).
    log.Clear();
    MyLocalization::SetLanguage(LangCode::EN);
    EXPECT_EQ(log.Count("MakeLevelList_RU()"), 1);
}

TEST_F(WordCardInfoListTest, UkrainianDeviceBuildsUkrainianLevelsFirst) {
    // The language must be set before Restart, which applies it again and discards levels already
    // built. The capture then opens ahead of the first request.
    SetDeviceLanguage("Ukrainian");
    Restart();
    engine::LogCapture log;
    EXPECT_EQ(WordCardInfoList::GetListByIndex(0)->front()->rawName, "Ї-жа-к");
    EXPECT_EQ(log.Count("MakeLevelList_UK()"), 1);
    // Zero here means that no Russian lists were built first and then thrown away.
    EXPECT_EQ(log.Count("MakeLevelList_RU()"), 0);
}

TEST_F(WordCardInfoListTest, CurrentLevelStartsUnchosenInEveryProcess) {
    EXPECT_EQ(SharedLevel::CurrentLevel, -1);
    // This value is not written to the preferences, so Restart loses it, unlike the star counts,
    // which come back from the file.
    SharedLevel::CurrentLevel = 4;
    Restart();
    EXPECT_EQ(SharedLevel::CurrentLevel, -1);
}

}  // namespace
}  // namespace grovekeep
