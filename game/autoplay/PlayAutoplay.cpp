/*
 * Plays a whole level page by page until the exam invitation. For each page Run waits for its
 * player, answers the play-or-look question if there is one, has a temporary Autoplay child spell
 * an unfinished study card, and then turns to the next page. The steps are routines awaited one
 * after another, so their pointer events do not overlap. They share page_ for the current page and
 * turnFailed_, by which Turn tells Run to give up. Most waits have a deadline, so a page that gets
 * stuck ends the run with an error in the log instead of hanging it.
 */
#include "game/autoplay/PlayAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/MenuAutoplay.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardList.h"
#include "game/scenes/AppSceneLoader.h"
#include "game/spelling/WordCardPlayer.h"
#include "game/study/ExamButton.h"
#include "game/study/ExamButtonPlayer.h"
#include "game/study/MyPage.h"
#include "game/study/MyPageController.h"
#include "game/study/MySnowButton.h"
#include "game/study/MyTransitionController.h"
#include "game/study/PlayViewDialogButtonPressed.h"

namespace grovekeep {

namespace {
using Status = WordCard::WordCardStatus;

// pred() or the deadline (game time) has passed.
constexpr int kTurnAttempts = 3;

// The deadline is fixed when this is called, not at the first poll: called at 10 s with 5 seconds,
// it gives up at 15 s. The wait does not say which of the two ended it, so a caller that cares
// must test its condition again afterwards.
template <class Pred>
auto OrTimeout(Pred pred, float seconds) {
    const float until = engine::Time::time() + seconds;
    return [pred, until] { return pred() || engine::Time::time() >= until; };
}
}  // namespace

void PlayAutoplay::Start() {
    StartRoutine(Run());
}

engine::Routine PlayAutoplay::Run() {
    engine::Log::Info("PlayAutoplay: started");
    // A controller that has gone also ends this wait; the loop below is then skipped and the error
    // at the end is logged.
    co_await engine::Until([this] { return !controller || controller->CurrentPage(); });
    // The fade's overlay takes every tap until it has gone.
    co_await engine::While([] { return AppSceneLoader::isChangingScene(); });
    while (controller) {
        // The page lives in a member and the waits capture only `this`: GCC 12 destroys a
        // loop-local captured by a co_await's temporary once too often.
        page_ = controller->CurrentPage();
        co_await engine::Until(
            OrTimeout([this] { return !page_ || page_->Player(); }, giveUpSeconds));
        // Reached by timeout too, so a page that still has no player ends the run here.
        if (!page_ || !page_->Player()) break;
        std::shared_ptr<WordCard> card = page_->wordCard;
        // Tested before anything else is done with the page: the invitation is the goal of the run
        // and must not be turned away.
        if (card && card->mode == WordCardMode::examButton) {
            atExam_ = true;
            engine::Log::Info("PlayAutoplay: at the exam invitation after {} cards (frame {})",
                              cardsPlayed_, engine::Time::frameCount());
            if (tapExamButton) co_await TapExamButton(page_);
            co_return;
        }
        if (page_->ShouldOfferPlayView()) co_await AnswerPlayView();
        if (!page_) break;
        // Cards already complete and pages of other modes need no spelling and go straight to the
        // turn.
        if (card && card->mode == WordCardMode::studyCard && card->Status() != Status::Complete)
            co_await PlayCard(page_);
        co_await Turn();
        if (!controller || turnFailed_) break;
    }
    engine::Log::Error("PlayAutoplay: stopped before the exam invitation");
}

engine::Routine PlayAutoplay::TapExamButton(engine::Ref<MyPage> page) {
    // The button fades in while the invitation is spoken.
    co_await engine::Seconds(listenSeconds);
    // The cast gives null for a page with another kind of player, which the next test reports as a
    // missing button.
    auto* player = page ? dynamic_cast<ExamButtonPlayer*>(page->Player()) : nullptr;
    if (!player || !player->examButton || !page->camera) {
        engine::Log::Error("PlayAutoplay: no exam button on the last page");
        co_return;
    }
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the button's centre.
    const auto corners = player->examButton->rectTransform()->GetWorldCorners();
    const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(
        page->camera.get(), (corners[0] + corners[2]) * 0.5f);
    engine::Log::Info("PlayAutoplay: tap the exam button at ({:.0f}, {:.0f})", at.x, at.y);
    engine::InputSimulator::Tap(pointerId, at);
}

engine::Routine PlayAutoplay::AnswerPlayView() {
    // A level played before asks first whether to play it again or look: play it again.
    auto dialog = [] { return engine::FindObjectOfType<PlayViewDialogButtonPressed>(); };
    // The dialog is looked up afresh at every poll, so no pointer to it is kept across frames in
    // which it may be destroyed.
    co_await engine::Until(OrTimeout([dialog] { return dialog() != nullptr; }, 5));
    PlayViewDialogButtonPressed* buttons = dialog();
    engine::Transform* play = buttons ? buttons->transform()->Find("Play") : nullptr;
    if (!play || !play->gameObject()->rectTransform()) {
        engine::Log::Error("PlayAutoplay: no play button on the play-or-look question");
        co_return;
    }
    // Let it grow in, as a child would.
    co_await engine::Seconds(lookSeconds + 0.5f);
    // The main canvas lies over the screen: no camera between.
    const engine::Vector2 at =
        MenuAutoplay::CentreOnScreen(nullptr, *play->gameObject()->rectTransform());
    engine::Log::Info("PlayAutoplay: play the level again ({:.0f}, {:.0f})", at.x, at.y);
    engine::InputSimulator::Tap(pointerId, at);
    // Waits for the question to close, so that the card is not played while it still stands over
    // the page.
    co_await engine::Until(OrTimeout([dialog] { return dialog() == nullptr; }, 5));
}

engine::Routine PlayAutoplay::PlayCard(engine::Ref<MyPage> page) {
    // The card starts a frame or two after its page became current.
    auto playing = [page] { return !page || (page->wcPlayer && page->wcPlayer->isPlaying); };
    co_await engine::Until(OrTimeout(playing, giveUpSeconds));
    // playing() is also true for a page that has gone, so the page needs its own test; a card that
    // did not start in time is left unplayed.
    if (!page || !playing()) co_return;
    auto* go = engine::GameObject::Create("Autoplay", transform());
    auto* child = go->AddComponent<Autoplay>();
    child->pointerId = pointerId;
    // Autoplay's loop runs only while its dock and player are set, so both are wired as soon as
    // the component exists.
    child->dock = page->wcPlayer->dock;
    child->player = page->wcPlayer;
    child->camera = page->camera;
    // The replay tap would fall on the picture while this routine is already turning the page.
    child->replayTap = false;
    std::shared_ptr<WordCard> card = page->wordCard;
    // A complete card is not enough: the page must be unlocked as well. The captured shared
    // pointer keeps the card alive for the log line below even if the page lets go of it.
    auto done = [page, card] {
        return !page || (card->Status() == Status::Complete && !page->IsPageLocked());
    };
    co_await engine::Until(OrTimeout(done, giveUpSeconds));
    // The child is removed after a timeout too, so it cannot go on dragging letters during the
    // turn; only a card that was really finished is counted.
    engine::Destroy(go);
    if (page && done()) {
        ++cardsPlayed_;
        engine::Log::Info("PlayAutoplay: card {} done ({})", cardsPlayed_, card->LocalizedName());
    }
}

engine::Routine PlayAutoplay::Turn() {
    engine::Ref<MyPageController> c = controller;
    // A turn needs the next page enabled, no slide still running and no drag in progress.
    auto ready = [c] {
        return !c || (c->IsNextPageEnabled() && !c->IsMoveRunning() && !c->m_bDragging);
    };
    co_await engine::Until(OrTimeout(ready, giveUpSeconds));
    if (!c || !ready()) {
        turnFailed_ = true;
        co_return;
    }
    co_await engine::Seconds(lookSeconds);
    // The index is noted once, before the first press. A turn that comes late from an earlier
    // attempt therefore still counts, and no further press skips a page.
    const int from = c->cards ? c->cards->currentIndex() : -1;
    auto turned = [c, from] {
        return !c || (c->cards->currentIndex() != from && !c->IsMoveRunning());
    };
    // A press that did not take (a finger lifted too soon, a frame that lost it) is tried
    // again, as a child would press again.
    for (int attempt = 0; attempt < kTurnAttempts && c && !turned(); ++attempt) {
        // Even values of turns_ use the button and odd ones a swipe, which also stands in when the
        // button is not visible. Attempts are counted, not pages: if the button fails at turns_ 4,
        // the retry at 5 is a swipe.
        const bool button = turns_ % 2 == 0 && c->m_NextButton && c->m_NextButton->Visible();
        ++turns_;
        if (button) {
            // The position is used as screen pixels directly, without a camera, as the canvas lies
            // over the screen.
            const engine::Vector3 at = c->m_NextButton->buttonObj->transform()->position();
            engine::Log::Info("PlayAutoplay: next button at ({:.0f}, {:.0f})", at.x, at.y);
            engine::InputSimulator::Tap(pointerId, {at.x, at.y});
        } else {
            const float w = static_cast<float>(engine::Screen::width());
            const float y = static_cast<float>(engine::Screen::height()) * 0.6f;
            engine::Log::Info("PlayAutoplay: swipe to the next page");
            // Runs from right to left: on a screen 1000 pixels wide from x 800 to 200. At 60 steps
            // a second a swipe of 0.3 s has 18 steps, and a very short one still has 4.
            engine::InputSimulator::Drag(pointerId, {w * 0.8f, y}, {w * 0.2f, y}, swipeSeconds,
                                         std::max(4, static_cast<int>(swipeSeconds * 60)));
        }
        co_await engine::Until(OrTimeout(turned, turnWaitSeconds));
        // After a failed attempt the page may still be sliding back, so the next press waits until
        // the controller is ready again.
        if (c && !turned()) co_await engine::Until(OrTimeout(ready, giveUpSeconds));
    }
    // A controller that has gone counts as turned, so closing the scene during the wait logs no
    // error here.
    if (!turned()) {
        engine::Log::Error("PlayAutoplay: the page did not turn");
        turnFailed_ = true;
    }
}

}  // namespace grovekeep
