/*
 * Takes one card from display to the spelled word. InitView binds the card, draws it under frost
 * and builds the dock; Play then rebuilds the dock and scatters the letters, after which the
 * card's status and frost events drive OnWordCardChanged. Completion starts the dock's spelling,
 * and the end of that spelling releases isCardLocked. isPlaying separates a card being played from
 * one merely shown. The card, dock and view may each be absent, so they are tested before use.
 */
#include "game/spelling/WordCardPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "game/content/MyUtils.h"
#include "game/content/SharedLevel.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfoList.h"
#include "game/content/WordCardList.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/WordCardView.h"

namespace grovekeep {

using Status = WordCard::WordCardStatus;

void WordCardPlayer::Start() {
    View();
}

// Looks for the view on this object until one is found; the result may be null, so callers test
// it.
WordCardView* WordCardPlayer::View() {
    if (!wordCardView) wordCardView = GetComponent<WordCardView>();
    return wordCardView.get();
}

void WordCardPlayer::ListenToStatus() {
    // The raw pointer records which card the subscription belongs to, so a second call for the
    // same card changes nothing.
    if (!wordCard || statusCard_ == wordCard.get()) return;
    statusCard_ = wordCard.get();
    // The card is shared and may outlive this player, so the callback tests self before using it.
    engine::Ref<WordCardPlayer> self(this);
    statusSub_ = wordCard->OnStatusChanged.Subscribe([self](WordCard& wc) {
        if (self) self->OnWordCardChanged(wc);
    });
}

void WordCardPlayer::ListenToPlay() {
    engine::Ref<WordCardPlayer> self(this);
    if (wordCard && frostCard_ != wordCard.get()) {
        frostCard_ = wordCard.get();
        frostSub_ = wordCard->OnFrostAmountChanged.Subscribe([self](WordCard& wc) {
            if (self) self->OnWordCardChanged(wc);
        });
    }
    // InitView leaves this subscription alone when the card changes, so it is made again only if
    // it is no longer active.
    if (dock && !spellSub_.active()) {
        spellSub_ = dock->OnSpellFinished.Subscribe([self] {
            if (self) self->OnSpellFinished();
        });
    }
}

void WordCardPlayer::InitView(std::shared_ptr<WordCard> wc) {
    if (dock) {
        dock->MoveDock(true, 0);
        dock->gameObject()->SetActive(true);
    }
    // Must run before wordCard is replaced and wc is moved from. Binding the same card again keeps
    // its subscriptions.
    if (wc.get() != statusCard_) {
        // A rebound player stops listening to the card it held before.
        statusSub_ = {};
        frostSub_ = {};
        statusCard_ = frostCard_ = nullptr;
    }
    wordCard = std::move(wc);
    if (wordCard && !wordCard->IsLoaded()) wordCard->Load();
    WordCardView* view = View();
    if (wordCard) {
        // A card left in Playing goes back to NotStarted, the status PlayRoutine requires before
        // it scatters letters. ListenToStatus comes later, so for a newly bound card this player
        // does not react to the change.
        if (wordCard->Status() == Status::Playing) wordCard->SetStatus(Status::NotStarted);
        if (view) {
            if (wordCard->Status() == Status::Complete) {
                view->DisplayCard(wordCard, 0);
            } else if (wordCard->Status() == Status::NotStarted) {
                view->DisplayCard(wordCard, frostStartStop.x);
            }
        }
        ListenToStatus();
    } else if (view) {
        view->DisplayCard(nullptr, 0);
    }
    if (dock) dock->BuildDock(wordCard, true);
}

void WordCardPlayer::Play() {
    isPlaying = true;
    // Released by OnSpellFinished, by Stop, or by PlayRoutine when the card turns out not to be
    // playable.
    isCardLocked = true;
    StartRoutine(PlayRoutine());
}

engine::Routine WordCardPlayer::PlayRoutine() {
    co_await engine::NextFrame();
    if (dock) dock->BuildDock(wordCard, true);
    co_await engine::NextFrame();
    // Tested after the frame waits, since the card or its status may have changed meanwhile. A
    // card that is already complete has no letters to scatter, so the lock is dropped here.
    if (!wordCard || wordCard->Status() != Status::NotStarted) {
        isCardLocked = false;
        co_return;
    }
    // Set before ListenToPlay subscribes, so on a card's first play this starting value does not
    // come back through the frost event.
    wordCard->SetFrostProgress(1);
    ListenToPlay();
    if (dock) {
        dock->CreateDragLetters();
        dock->ImpulceDragLetters();
    }
    co_await engine::NextFrame();
}

void WordCardPlayer::Stop() {
    // With isPlaying cleared, any later card event takes the viewing branch of OnWordCardChanged
    // instead of the celebration.
    isPlaying = false;
    isCardLocked = false;
    if (WordCardView* view = View()) view->Stop();
    if (dock) dock->Stop();
}

void WordCardPlayer::Unload() {
    if (wordCard) wordCard->UnLoad();
}

bool WordCardPlayer::IsCardLocked() {
    return isCardLocked || (dock && dock->isSpelling);
}

void WordCardPlayer::DebugPlay() {
    if (dock) dock->DebugFinishCard();
    WordCardInfoList::SetStarCount(SharedLevel::CurrentLevel, 1);
}

// Handles both the status and the frost event, so it decides by the card's status rather than by
// which event fired.
void WordCardPlayer::OnWordCardChanged(WordCard& wc) {
    WordCardView* view = View();
    if (isPlaying) {
        if (wc.Status() == Status::Complete) {
            if (view) view->SetFrostAmount(0, view->frostAmountChangeSpeed);
            MyUtils::PlayClip(applausesSound, 0.5f, 1.0f, false);
            engine::Ref<engine::Transform> picture;
            if (view && view->wordCardImage) picture = view->wordCardImage->transform();
            if (dock) dock->SpellTheWord(2.5f, picture, true);
            if (wordCard && wordCard->wordCardList) {
                // A replay of an opened level is shuffled with every card new, so its lock index
                // starts again at 1: storing that would throw away the level's progress.
                const int level = SharedLevel::CurrentLevel;
                const int opened = wordCard->wordCardList->firstLockedIndex;
                // The stored count can only grow here: with 5 cards stored as open, an index of 2
                // is ignored and 6 is saved.
                if (opened > WordCardInfoList::GetOpenCardCount(level))
                    WordCardInfoList::SetOpenCardCount(level, opened);
            }
        } else if (wc.Status() == Status::Playing) {
            if (view) {
                view->stopSetFrostAmount = false;
                // Missing letters keep the frost up: with the default range, progress 1 gives 0.8,
                // 0.5 gives 0.625 and 0 gives 0.45. The picture clears fully on Complete, which
                // aims at 0.
                float f = engine::Mathf::Clamp01(wordCard ? wordCard->FrostProgress() : 0.0f);
                view->SetFrostAmount(frostRange.x + (frostRange.y - frostRange.x) * f,
                                     view->frostAmountChangeSpeed);
            }
        }
        return;
    }
    if (wc.Status() != Status::Complete) return;
    // A card opened without being played (viewing a passed level).
    if (dock) dock->BuildDock(wordCard, true);
    // A card that is not the current one is drawn clear at once; the current one melts gradually
    // and gets the sparkles.
    if (!wordCard || !wordCard->IsCurrent()) {
        if (view) view->DisplayCard(0);
        return;
    }
    if (view) view->SetFrostAmount(0, view->frostAmountChangeSpeed);
    if (ps) {
        int slots = dock ? static_cast<int>(dock->dockLetters.size()) : 0;
        if (dock && dock->gridLayoutGroup) {
            // The pitch is one slot plus its gap, which stretches the emitter along the dock:
            // cells of 100 with a spacing of 10 and 4 slots give a width of 440. The particle
            // limit grows with the slots too, here to 100, so a long word is not sparser than a
            // short one.
            float pitch = dock->gridLayoutGroup->cellSize().x + dock->gridLayoutGroup->spacing().x;
            engine::Vector3 box = ps->shapeScale;
            ps->shapeScale = {pitch * static_cast<float>(slots), box.y, box.z};
            ps->maxParticles = slots * 25;
        }
        ps->Play();
    }
}

void WordCardPlayer::OnSpellFinished() {
    isCardLocked = false;
}

void WordCardPlayer::OnDrag(engine::PointerEventData&) {
    isDragged = true;
}

void WordCardPlayer::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Log::Info("WordCardPlayer.OnPointerClick, isDragged:{} isPlaying:{} pos:({}, {})",
                      isDragged, isPlaying, eventData.pressPosition.x, eventData.pressPosition.y);
    isDragged = false;
}

void WordCardPlayer::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Log::Info(
        "WordCardPlayer.OnPointerUp, isDragged:{} isPlaying: pos:({}, {}) ppos:({}, {})", isDragged,
        eventData.position.x, eventData.position.y, eventData.pressPosition.x,
        eventData.pressPosition.y);
    float distance = std::abs(eventData.position.x - eventData.pressPosition.x);
    // The integer division gives a whole number of pixels: a 1920-wide screen has a limit of 19,
    // so a sideways move of 18 is a tap and 19 is a drag. Vertical movement is not counted.
    if (distance < static_cast<float>(engine::Screen::width() / 100)) {
        PlayNow();
    } else {
        engine::Log::Info("WordCardPlayer: DRAGGED:{}", distance);
    }
}

void WordCardPlayer::PlayNow() {
    engine::Log::Info("WordCardPlayer.PlayNow()");
    if (!isPlaying || !wordCard || wordCard->Status() != Status::Complete || !dock ||
        dock->isSpelling)
        return;
    engine::Ref<engine::Transform> picture;
    if (WordCardView* view = View(); view && view->wordCardImage)
        picture = view->wordCardImage->transform();
    dock->PlayTheTheWordSoundAndHighlight(0, picture);
}

}  // namespace grovekeep
