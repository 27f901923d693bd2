/*
 * Finds the popup that holds the buttons, closes it and leaves the follow-up to the close
 * callback. Play and close report true to the page, view reports false, and exam starts the level
 * loader's transition instead.
 */
#include "game/study/PlayViewDialogButtonPressed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/scenes/LoadLevel.h"
#include "game/scenes/MyPopup.h"
#include "game/study/MyPage.h"

namespace grovekeep {

MyPopup* PlayViewDialogButtonPressed::Popup() {
    if (!popup) popup = GetComponentInParent<MyPopup>(true);
    return popup.get();
}

// Without a popup the press has no effect, since the page is reached through the popup alone.
void PlayViewDialogButtonPressed::CloseAndTell(bool play) {
    MyPopup* p = Popup();
    if (!p) return;
    p->Close([play](MyPopup& closed) {
        // A popup without a page has nobody to tell.
        if (auto* page = dynamic_cast<MyPage*>(closed.myPage.get())) page->OnPopupClose(play);
    });
}

void PlayViewDialogButtonPressed::ButtonPlayPressed() {
    engine::Log::Info("PlayViewDialogButtonPressed.ButtonPlayPressed()");
    CloseAndTell(true);
}

void PlayViewDialogButtonPressed::ButtonViewPressed() {
    engine::Log::Info("PlayViewDialogButtonPressed.ButtonViewPressed()");
    CloseAndTell(false);
}

void PlayViewDialogButtonPressed::ButtonClosePressed() {
    engine::Log::Info("PlayViewDialogButtonPressed.ButtonClosePressed()");
    CloseAndTell(true);
}

void PlayViewDialogButtonPressed::ButtonExamPressed() {
    engine::Log::Info("PlayViewDialogButtonPressed.ButtonExamPressed()");
    MyPopup* p = Popup();
    // The loader is fetched before closing and tested again in the callback; without a popup the
    // transition starts at once.
    engine::Ref<LoadLevel> loader = GetComponent<LoadLevel>();
    auto go = [loader](MyPopup&) {
        if (loader) loader->PerformTransition();
    };
    if (p)
        p->Close(go);
    else if (loader)
        loader->PerformTransition();
}

}  // namespace grovekeep
