/*
 * Checks the list of cards that a level is played from: its cursor, the lock index that limits
 * forward steps, bulk changes and shuffling. The lock index is the position of the first card that
 * is not complete, or the card count when all are complete. The list listens to its cards' status
 * events and moves the index before outside handlers run. Most tests build small lists from
 * made-up descriptions; those on level numbers use the real levels. Cards are shared and point
 * back to their list, so the end of a list is tested as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/content/WordCardInfoList.h"
#include "game/content/WordCardList.h"
#include "tests/game/content/GameCoreTest.h"

namespace grovekeep {
namespace {

using Status = WordCard::WordCardStatus;

class WordCardListTest : public testing::GameCoreTest {
protected:
    // Builds count study cards with the distinct resource names card0, card1 and so on; zero gives
    // an empty list.
    static WordCardList::Infos Infos(int count) {
        WordCardList::Infos infos;
        for (int i = 0; i < count; ++i) {
            infos.push_back(std::make_shared<const WordCardInfo>("Ки-т", "card" + std::to_string(i),
                                                                 WordCardMode::studyCard));
        }
        return infos;
    }

    static std::vector<Status> Statuses(const WordCardList& list) {
        std::vector<Status> out;
        for (const auto& card : list.wordCardList) out.push_back(card->Status());
        return out;
    }
};

// How it is used: the cursor walks forward only up to the first card not yet complete.
TEST_F(WordCardListTest, LockIndexGatesTheForwardStep) {
    WordCardList list(Infos(8), 0, false);
    // Completes cards 0, 1 and 2, so card 3 is the first one still open and the lock index is 3.
    list.ApplyStatusToCards(Status::Complete, 3);
    EXPECT_EQ(list.firstLockedIndex, 3);

    struct Case {
        int cursor;
        bool nextAvailable;
        bool nextEnabled;
        bool prevEnabled;
    };
    // With the lock at 3, a cursor at 2 may step onto card 3, but from 3 the next card exists and
    // is not enabled. Cursor 7 is the last of eight, so there is no next card at all. Stepping
    // back ignores the lock and only needs an earlier card.
    const Case cases[] = {{0, true, true, false},
                          {2, true, true, true},
                          {3, true, false, true},
                          {7, false, false, true}};
    for (const Case& c : cases) {
        WordCardList walk(Infos(8), c.cursor, false);
        walk.ApplyStatusToCards(Status::Complete, 3);
        EXPECT_EQ(walk.IsNextAvailable(), c.nextAvailable) << c.cursor;
        EXPECT_EQ(walk.IsNextEnabled(), c.nextEnabled) << c.cursor;
        EXPECT_EQ(walk.IsPrevEnabled(), c.prevEnabled) << c.cursor;
        EXPECT_EQ(walk.IsPrevAvailable(), c.prevEnabled) << c.cursor;
    }
}

TEST_F(WordCardListTest, CompletingACardMovesTheLockAtOnceButUndoingDoesNot) {
    WordCardList list(Infos(4), 0, false);
    EXPECT_EQ(list.firstLockedIndex, 0);
    list.wordCardList[0]->SetStatus(Status::Complete);
    EXPECT_EQ(list.firstLockedIndex, 1);
    list.wordCardList[2]->SetStatus(Status::Complete);
    // Card 1 is still open, so completing card 2 out of order cannot move the index past it.
    EXPECT_EQ(list.firstLockedIndex, 1);
    list.wordCardList[1]->SetStatus(Status::Complete);
    // Filling the gap makes the index jump over card 2, which was completed earlier, and go from 1
    // to 3.
    EXPECT_EQ(list.firstLockedIndex, 3);

    list.wordCardList[0]->SetStatus(Status::NotStarted);
    // The status event only ever moves the index forward, so reopening a card does not shut the
    // player out of cards already reached. An explicit UpdateLockIndex searches again from the
    // start and finds card 0.
    EXPECT_EQ(list.firstLockedIndex, 3);
    list.UpdateLockIndex();
    EXPECT_EQ(list.firstLockedIndex, 0);

    list.ApplyStatusToAllCards(Status::Complete);
    // All four cards are complete, so the index is 4, one past the last card.
    EXPECT_EQ(list.firstLockedIndex, 4);
    list.UnlockAll();
    // UnlockAll sets an index far above any card position, so the lock no longer limits the
    // cursor; it does not depend on card statuses.
    EXPECT_EQ(list.firstLockedIndex, 9999999);
}

TEST_F(WordCardListTest, PlayersSeeTheNewLockIndexInTheirOwnHandler) {
    WordCardList list(Infos(3), 0, false);
    int seen = -1;
    // This handler is subscribed after the list's own, which was attached when the list was built.
    // Seeing 1 and not 0 proves that outside handlers can rely on an up-to-date index.
    auto token = list.wordCardList[0]->OnStatusChanged.Subscribe(
        [&](WordCard& c) { seen = c.wordCardList->firstLockedIndex; });
    list.wordCardList[0]->SetStatus(Status::Complete);
    EXPECT_EQ(seen, 1);
}

TEST_F(WordCardListTest, BulkStatusSetters) {
    struct Case {
        int cardCount;
        int completed;
    };
    // A count above the list size stops at the last card, so 20 completes 8, and a negative count
    // completes none.
    for (const Case& c : {Case{20, 8}, Case{8, 8}, Case{3, 3}, Case{0, 0}, Case{-2, 0}}) {
        WordCardList list(Infos(8), 0, false);
        int events = 0;
        std::vector<engine::Subscription> tokens;
        for (const auto& card : list.wordCardList)
            tokens.push_back(card->OnStatusChanged.Subscribe([&](WordCard&) { ++events; }));
        list.ApplyStatusToCards(Status::Complete, c.cardCount);
        const auto statuses = Statuses(list);
        EXPECT_EQ(std::count(statuses.begin(), statuses.end(), Status::Complete), c.completed)
            << c.cardCount;
        EXPECT_TRUE(std::all_of(statuses.begin(), statuses.begin() + c.completed,
                                [](Status s) { return s == Status::Complete; }));
        // Each changed card raises one event; cards beyond the count raise none.
        EXPECT_EQ(events, c.completed) << c.cardCount;
        EXPECT_EQ(list.firstLockedIndex, c.completed) << c.cardCount;
    }

    WordCardList list(Infos(3), 0, false);
    list.ApplyStatusToAllCards(Status::Playing);
    EXPECT_EQ(Statuses(list), (std::vector<Status>(3, Status::Playing)));
    list.ApplyModeToAllCards(WordCardMode::examCard);
    for (const auto& card : list.wordCardList) {
        // The mode is changed on the card itself, because descriptions can be shared by several
        // lists.
        EXPECT_EQ(card->mode, WordCardMode::examCard);
        EXPECT_EQ(card->cardInfo->mode, WordCardMode::studyCard);  // the shared description stays
    }
}

TEST_F(WordCardListTest, CursorStopsAtBothEnds) {
    WordCardList list(Infos(3), 0, false);
    // At the first card GetPrev returns null and SelectPrev returns false without moving the
    // cursor.
    EXPECT_EQ(list.GetPrev(), nullptr);
    EXPECT_FALSE(list.SelectPrev());
    EXPECT_EQ(list.currentIndex(), 0);
    EXPECT_EQ(list.GetNext(), list.wordCardList[1].get());
    EXPECT_TRUE(list.wordCardList[0]->IsCurrent());

    EXPECT_TRUE(list.SelectNext());  // the lock is the caller's business
    EXPECT_TRUE(list.SelectNext());
    // The cursor is on the last card, index 2, so the failed step leaves it there.
    EXPECT_FALSE(list.SelectNext());
    EXPECT_EQ(list.currentIndex(), 2);
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetPrev(), list.wordCardList[1].get());
    EXPECT_EQ(list.Current(), list.wordCardList[2].get());
    EXPECT_TRUE(list.wordCardList[2]->IsCurrent());
    EXPECT_FALSE(list.wordCardList[0]->IsCurrent());

    WordCardList empty(Infos(0), 0, false);
    // An empty list has no current card and nothing to draw, so callers must expect null from
    // both.
    EXPECT_EQ(empty.Current(), nullptr);
    EXPECT_EQ(empty.GetRandom(), nullptr);
    EXPECT_FALSE(empty.SelectNext());
    EXPECT_EQ(empty.firstLockedIndex, 0);
}

TEST_F(WordCardListTest, ShuffleKeepsTheCardsAndTheLockIndex) {
    // A fixed seed keeps the order the same on each run; an unseeded shuffle could now and then
    // return the original order and fail the check below.
    engine::Random::InitState(7);
    WordCardList list(Infos(7), 0, false);
    list.ApplyStatusToCards(Status::Complete, 2);
    std::vector<WordCard*> before;
    for (const auto& card : list.wordCardList) before.push_back(card.get());
    list.ShuffleList();
    std::vector<WordCard*> after;
    for (const auto& card : list.wordCardList) after.push_back(card.get());
    EXPECT_NE(before, after);
    // Comparing as sets ignores order, so this catches a card that was lost, doubled or replaced.
    EXPECT_EQ(std::set<WordCard*>(before.begin(), before.end()),
              std::set<WordCard*>(after.begin(), after.end()));
    // Shuffling leaves the index as it was and does not search again, although the two complete
    // cards may now stand elsewhere.
    EXPECT_EQ(list.firstLockedIndex, 2);

    // Built shuffled: the lock index is computed after the shuffle.
    WordCardList shuffled(Infos(7), 0, true);
    EXPECT_EQ(shuffled.firstLockedIndex, 0);
    EXPECT_EQ(shuffled.count(), 7);
}

TEST_F(WordCardListTest, GetRandomDrawsFromAllCards) {
    engine::Random::InitState(1);
    WordCardList list(Infos(4), 0, false);
    std::set<WordCard*> drawn;
    // With four cards, 200 draws make missing one very unlikely, and the seed makes the outcome
    // repeatable.
    for (int i = 0; i < 200; ++i) drawn.insert(list.GetRandom());
    EXPECT_EQ(drawn.size(), 4u);
}

TEST_F(WordCardListTest, StarCountComesFromTheLevel) {
    // A list built straight from descriptions belongs to no stored level, so it has no stars.
    EXPECT_EQ(WordCardList(Infos(3), 0, false).StarCount(), 0);
    WordCardInfoList::SetStarCount(2, 3);
    const WordCardList level(2);
    EXPECT_EQ(level.Level, 2);
    EXPECT_EQ(level.StarCount(), 3);
    EXPECT_EQ(level.count(), 7);
    EXPECT_EQ(level.wordCardList[0]->cardInfo->resName(), "wolf");
    // Level numbers outside the stored range give zero stars or an empty list, so callers need no
    // check of their own.
    EXPECT_EQ(WordCardList(-1).StarCount(), 0);
    EXPECT_EQ(WordCardList(99).count(), 0);
}

TEST_F(WordCardListTest, AppendedCardJoinsTheLockRule) {
    WordCardList list(Infos(2), 0, false);
    list.AddWordCardInfo(WordCardInfoList::examCardButton());
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.wordCardList[2]->mode, WordCardMode::examButton);
    // The appended card gets its link back to the list, which it needs to answer whether it is
    // current.
    EXPECT_EQ(list.wordCardList[2]->wordCardList, &list);
    list.ApplyStatusToAllCards(Status::Complete);
    // The index reaches 3 only if the added card takes part in the count like the two built with
    // the list.
    EXPECT_EQ(list.firstLockedIndex, 3);
}

TEST_F(WordCardListTest, ACardOutlivingItsListForgetsIt) {
    std::shared_ptr<WordCard> kept;
    {
        WordCardList list(Infos(2), 0, false);
        kept = list.wordCardList[0];
    }
    // Cards are shared and can live longer than their list, so the list clears their link to it
    // when it is destroyed; otherwise IsCurrent would follow a dangling pointer.
    EXPECT_EQ(kept->wordCardList, nullptr);
    EXPECT_FALSE(kept->IsCurrent());
    kept->SetStatus(Status::Complete);  // the list's handler is gone with it
}

}  // namespace
}  // namespace grovekeep
