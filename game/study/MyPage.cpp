/*
 * Binds one card to the player that its mode calls for and passes the page's life cycle on to it.
 * Load makes the choice and keeps it in player_; the later calls reach it through Player() and
 * skip it when there is none. Play can put a delayed dialog in front of the start, in which case
 * OnPopupClose does the starting.
 */
#include "game/study/MyPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/content/MyUtils.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfoList.h"
#include "game/content/WordCardList.h"
#include "game/scenes/MyPopupOpener.h"
#include "game/spelling/WordCardPlayer.h"
#include "game/study/ExamButtonPlayer.h"
#include "game/study/LevelController.h"

namespace grovekeep {

using Status = WordCard::WordCardStatus;

void MyPage::Awake() {
    if (!camera) camera = GetComponentInChildren<engine::Camera>(true);
    if (!canvas) canvas = GetComponentInChildren<engine::Canvas>(true);
}

void MyPage::InitAndLoad(std::shared_ptr<WordCard> wc) {
    Init(std::move(wc));
    Load();
}

void MyPage::Load() {
    if (wordCard && !wordCard->IsLoaded()) wordCard->Load();
    // The word card player stays chosen without a card, for studyCard and for an unknown mode.
    engine::Behaviour* chosen = wcPlayer.get();
    if (wordCard) {
        switch (wordCard->mode) {
            case WordCardMode::examButton:
                chosen = examButtonPlayer.get();
                break;
            case WordCardMode::examCard:
                chosen = examPlayer.get();
                break;
            case WordCardMode::studyCard:
            default:
                break;
        }
    }
    player_ = chosen;
    if (IWordCardPlayer* p = Player()) p->InitView(wordCard);
}

IWordCardPlayer* MyPage::Player() const {
    // Null when nothing was chosen yet or when the wired behaviour does not implement
    // IWordCardPlayer, so callers test the result.
    return dynamic_cast<IWordCardPlayer*>(player_.get());
}

bool MyPage::IsLoaded() const {
    return wordCard && wordCard->IsLoaded();
}

void MyPage::BeforeShow() {
    if (IWordCardPlayer* p = Player()) p->BeforeShow();
}

bool MyPage::ShouldOfferPlayView() const {
    if (!wordCard || !wordCard->wordCardList) return false;
    const WordCardList& list = *wordCard->wordCardList;
    const bool passed =
        list.StarCount() > 0 || WordCardInfoList::IsAllCardsOpen(LevelController::CurrentLevel);
    return passed && list.firstLockedIndex == 0 && wordCard->mode == WordCardMode::studyCard &&
           wordCard->Status() == Status::NotStarted;
}

void MyPage::Play() {
    if (ShouldOfferPlayView()) {
        // The page may be gone when the delay ends, so the call holds a Ref and checks it rather
        // than using this.
        engine::Ref<MyPage> self(this);
        Invoke(kOpenDialogInvoke, kDialogDelay, [self] {
            if (!self) return;
            engine::Log::Info("MyPage.Play(): play/view dialog on {}", self->gameObject()->name());
            if (auto* opener = self->GetComponent<MyPopupOpener>())
                opener->OpenPopup(engine::Ref<engine::Component>(self.get()), "", nullptr);
            else
                self->OnPopupClose(true);  // no dialog to ask with: the level is played
        });
        return;
    }
    if (IWordCardPlayer* p = Player()) p->Play();
}

void MyPage::OnPopupClose(bool play) {
    if (!play) {
        MyUtils::PlayClip(viewSound, false);
        if (wordCard && wordCard->wordCardList)
            wordCard->wordCardList->ApplyStatusToAllCards(Status::Complete);
    }
    // Goes straight to the player: MyPage::Play could find the card still NotStarted after "play"
    // and offer the dialog again.
    if (IWordCardPlayer* p = Player()) p->Play();
}

void MyPage::Stop() {
    // Without this, a page left within the 0.5 s delay would still open its dialog.
    CancelInvoke(kOpenDialogInvoke);
    if (IWordCardPlayer* p = Player()) p->Stop();
}

void MyPage::Unload() {
    if (IWordCardPlayer* p = Player()) p->Unload();
}

bool MyPage::IsPageLocked() const {
    IWordCardPlayer* p = Player();
    return p && p->IsCardLocked();
}

}  // namespace grovekeep
