#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfo.h"

namespace grovekeep {

// The ordered cards one scene walks through (a level's pages, an exam's questions), with a
// cursor and a lock index: the cursor may move forward only while it stands before the
// first card that is not Complete.
class WordCardList {
public:
    using Infos = std::vector<std::shared_ptr<const WordCardInfo>>;

    // The cards of level `level` (no shuffle, cursor 0); no cards for an unknown level.
    explicit WordCardList(int level);
    // The cards of `infos`; Level stays -1.
    WordCardList(const Infos& infos, int startIndex, bool shuffle);
    ~WordCardList();
    WordCardList(const WordCardList&) = delete;
    WordCardList& operator=(const WordCardList&) = delete;

    // Replaces the cards by new ones for `infos`, cursor at `startIndex`, shuffled when asked,
    // then recomputes the lock index.
    void InitWithWordCardInfoList(const Infos& infos, int startIndex, bool shuffle);
    // Appends a card for `info` (the exam-button page after a level's cards).
    void AddWordCardInfo(std::shared_ptr<const WordCardInfo> info);
    // Shuffles the cards (the lock index is not recomputed).
    void ShuffleList();
    // firstLockedIndex = index of the first card that is not Complete (the count when none).
    void UpdateLockIndex();
    // Allows every forward step that exists.
    void UnlockAll();
    // Sets every card's mode (no event).
    void ApplyModeToAllCards(WordCard::WordCardMode mode);
    // Sets every card's Status in list order, each raising its event.
    void ApplyStatusToAllCards(WordCard::WordCardStatus status);
    // Sets the Status of the first `cardCount` cards (none for <= 0, all beyond the count).
    void ApplyStatusToCards(WordCard::WordCardStatus status, int cardCount);

    // The card at the cursor (nullptr for an empty list).
    WordCard* Current() const { return GetCurrent(); }
    WordCard* GetCurrent() const;
    int currentIndex() const { return currentIndex_; }
    int count() const { return static_cast<int>(wordCardList.size()); }

    // Stars of the list's level; 0 for a list not built from a level.
    int StarCount() const;

    bool IsNextAvailable() const;  // cursor < count - 1
    bool IsPrevAvailable() const;  // cursor > 0
    bool IsNextEnabled() const;    // IsNextAvailable() and cursor < firstLockedIndex
    bool IsPrevEnabled() const;    // cursor > 0

    WordCard* GetNext() const;  // the card after the cursor, or nullptr
    WordCard* GetPrev() const;  // the card before the cursor, or nullptr
    // Moves the cursor one forward when a card follows (the lock is the caller's business).
    bool SelectNext();
    // Moves the cursor one back when it is above 0.
    bool SelectPrev();
    // A card drawn uniformly (nullptr for an empty list).
    WordCard* GetRandom() const;

    int Level = -1;
    int firstLockedIndex = 0;
    std::vector<std::shared_ptr<WordCard>> wordCardList;  // owned; shared so views may hold a card

private:
    void OnCardStatusChanged(WordCard& card);
    WordCard* At(int index) const;

    int currentIndex_ = 0;
    std::vector<engine::Subscription> statusSubscriptions_;
};

}  // namespace grovekeep
