/*
 * Decides after an exam whether to ask if the game is liked, then runs the question as a timed
 * routine. Start settles the threshold of days, a default first and the remote value once it is
 * in. OnExamFinished checks the stars, that threshold, the days of use and the rated flag before
 * it starts ShowQuestion, which waits, opens the popup and closes it again.
 */
#include "game/gate/FinishExamShowQuestion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/gate/RateItNow.h"
#include "game/scenes/MyPopup.h"
#include "game/services/MyRS.h"
#include "game/state/DaysFromInstall.h"

namespace grovekeep {

void FinishExamShowQuestion::Start() {
    if (messagePopup) messagePopup->gameObject()->SetActive(false);
    DoYouLikeThisGameRundays = MyRS::kDoYouLikeThisGameRundaysDefault;
    if (MyRS::IsReady()) {
        ReadRunDays();
        return;
    }
    // Asking now would only be told "not ready": the default holds until the values come.
    engine::Log::Info("FinishExamShowQuestion: {} == {} until the remote settings are in",
                      MyRS::kDoYouLikeThisGameRundays, DoYouLikeThisGameRundays);
    remoteSettingsIn_ = MyRS::OnRemoteConfigReady().Subscribe([this] {
        remoteSettingsIn_.Unsubscribe();
        ReadRunDays();
    });
}

void FinishExamShowQuestion::ReadRunDays() {
    DoYouLikeThisGameRundays =
        MyRS::GetInt(MyRS::kDoYouLikeThisGameRundays, MyRS::kDoYouLikeThisGameRundaysDefault, true);
}

void FinishExamShowQuestion::OnExamFinished(int starCount) {
    if (starCount < 2 || shown_) return;
    if (DoYouLikeThisGameRundays <= 0) return;
    // With a threshold of 2, a run-day count of 1 stops here and a count of 2 goes on.
    if (DaysFromInstall::GetRunDayCount() < DoYouLikeThisGameRundays) return;
    if (RateItNow::IsAppRated()) return;
    // Set before the routine starts, so a second call during the delay cannot start another.
    shown_ = true;
    StartRoutine(ShowQuestion());
}

engine::Routine FinishExamShowQuestion::ShowQuestion() {
    co_await engine::Seconds(showDelayTime);
    // The popup may have gone during the wait, so it is tested again after each one.
    if (!messagePopup) co_return;
    engine::Log::Info("FinishExamShowQuestion: asking whether the game is liked");
    messagePopup->gameObject()->SetActive(true);
    if (!messagePopup->isOpen()) messagePopup->Open("", {});
    co_await engine::Seconds(showTime);
    if (messagePopup && !messagePopup->isClosing()) messagePopup->Close();
}

}  // namespace grovekeep
