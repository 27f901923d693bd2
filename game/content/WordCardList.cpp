/*
 * Turns shared card descriptions into live cards and moves a cursor along them. Each card gets a
 * plain pointer back to its list, and the list subscribes to the card's status; both ties are cut
 * when the cards are replaced. A card that becomes Complete makes the list search again for the
 * first unfinished card, which sets how far IsNextEnabled() lets the player go.
 */
#include "game/content/WordCardList.h"

#include "game/content/MyUtils.h"
#include "game/content/WordCardInfoList.h"

namespace grovekeep {

WordCardList::WordCardList(int level) {
    const auto infos = WordCardInfoList::GetListByIndex(level);
    InitWithWordCardInfoList(infos ? static_cast<const Infos&>(*infos) : Infos{}, 0, false);
    // Initialization leaves Level alone, so it is set here; the other constructor keeps -1, which
    // StarCount() takes as "no level".
    Level = level;
}

WordCardList::WordCardList(const Infos& infos, int startIndex, bool shuffle) {
    InitWithWordCardInfoList(infos, startIndex, shuffle);
}

WordCardList::~WordCardList() {
    // A view may keep a card alive longer than its list.
    for (const auto& card : wordCardList) card->wordCardList = nullptr;
}

void WordCardList::InitWithWordCardInfoList(const Infos& infos, int startIndex, bool shuffle) {
    // The start index is not clamped. Outside the list GetCurrent() returns nullptr.
    currentIndex_ = startIndex;
    for (const auto& card : wordCardList) card->wordCardList = nullptr;
    statusSubscriptions_.clear();
    wordCardList.clear();
    for (const auto& info : infos) AddWordCardInfo(info);
    if (shuffle) ShuffleList();
    UpdateLockIndex();
}

void WordCardList::AddWordCardInfo(std::shared_ptr<const WordCardInfo> info) {
    auto card = std::make_shared<WordCard>(std::move(info));
    card->wordCardList = this;
    // The handler captures `this`, which stays right because the list cannot be copied or moved.
    statusSubscriptions_.push_back(
        card->OnStatusChanged.Subscribe([this](WordCard& c) { OnCardStatusChanged(c); }));
    wordCardList.push_back(std::move(card));
}

void WordCardList::ShuffleList() {
    MyUtils::Shuffle(wordCardList);
}

void WordCardList::UpdateLockIndex() {
    // The count stands when every card is Complete. For Complete, Complete, unfinished the result
    // is 2: the cursor may step on from 0 and 1, but not from 2.
    firstLockedIndex = count();
    for (int i = 0; i < count(); ++i) {
        if (wordCardList[i]->Status() != WordCard::WordCardStatus::Complete) {
            firstLockedIndex = i;
            return;
        }
    }
}

void WordCardList::UnlockAll() {
    // Larger than any real cursor. The next UpdateLockIndex() overwrites it, so statuses must be
    // applied before this call, not after.
    firstLockedIndex = 9999999;
}

void WordCardList::ApplyModeToAllCards(WordCard::WordCardMode mode) {
    for (const auto& card : wordCardList) card->mode = mode;
}

void WordCardList::ApplyStatusToAllCards(WordCard::WordCardStatus status) {
    ApplyStatusToCards(status, count());
}

void WordCardList::ApplyStatusToCards(WordCard::WordCardStatus status, int cardCount) {
    // Indexing, not iterators: a status handler may add cards to the list.
    for (int i = 0; i < cardCount && i < count(); ++i) wordCardList[i]->SetStatus(status);
}

WordCard* WordCardList::GetCurrent() const {
    return At(currentIndex_);
}

int WordCardList::StarCount() const {
    return Level < 0 ? 0 : WordCardInfoList::GetStarCount(Level);
}

bool WordCardList::IsNextAvailable() const {
    // count() is signed, so an empty list compares 0 with -1 and gives false.
    return currentIndex_ < count() - 1;
}
bool WordCardList::IsPrevAvailable() const {
    return currentIndex_ > 0;
}
bool WordCardList::IsNextEnabled() const {
    return IsNextAvailable() && currentIndex_ < firstLockedIndex;
}
bool WordCardList::IsPrevEnabled() const {
    return currentIndex_ > 0;
}

WordCard* WordCardList::GetNext() const {
    return IsNextAvailable() ? At(currentIndex_ + 1) : nullptr;
}
WordCard* WordCardList::GetPrev() const {
    return currentIndex_ > 0 ? At(currentIndex_ - 1) : nullptr;
}

bool WordCardList::SelectNext() {
    if (!IsNextAvailable()) return false;
    ++currentIndex_;
    return true;
}

bool WordCardList::SelectPrev() {
    if (currentIndex_ <= 0) return false;
    --currentIndex_;
    return true;
}

WordCard* WordCardList::GetRandom() const {
    if (wordCardList.empty()) return nullptr;
    // The upper bound must be exclusive, since count() itself is no valid index.
    return wordCardList[engine::Random::Range(0, count())].get();
}

void WordCardList::OnCardStatusChanged(WordCard& card) {
    if (card.Status() == WordCard::WordCardStatus::Complete) UpdateLockIndex();
}

WordCard* WordCardList::At(int index) const {
    return (index >= 0 && index < count()) ? wordCardList[index].get() : nullptr;
}

}  // namespace grovekeep
