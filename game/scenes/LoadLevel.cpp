/*
 * Guards a button's scene change with two tests. The running-change test comes first, so a press
 * during the fade neither opens a popup nor touches SharedLevel. The level is stored before the
 * load is requested.
 */
#include "game/scenes/LoadLevel.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/content/SharedLevel.h"
#include "game/content/WordCardInfoList.h"
#include "game/scenes/AppSceneLoader.h"
#include "game/scenes/MyPopup.h"
#include "game/scenes/MyPopupOpener.h"

namespace grovekeep {

void LoadLevel::Start() {
    if (!canvas) canvas = engine::Ref<engine::Canvas>(MyPopupOpener::FindTaggedMainCanvas());
}

// The log numbers levels from 1, as the menu shows them.
void LoadLevel::PerformTransition() {
    if (AppSceneLoader::isChangingScene()) {
        engine::Log::Info("LoadLevel.PerformTransition: level {} ignored, the scene is changing",
                          level + 1);
        return;
    }
    // Negative levels pass through this test too, so a button that only changes scene depends on
    // IsListLocked returning false for them.
    if (WordCardInfoList::IsListLocked(level)) {
        engine::Log::Info("LoadLevel.PerformTransition: level {} is locked", level + 1);
        OpenPopup();
        return;
    }
    if (level >= 0) SharedLevel::CurrentLevel = level;
    AppSceneLoader::LoadSceneTransition(scene);
}

MyPopup* LoadLevel::OpenPopup() {
    return MyPopupOpener::CreatePopup(popupLevelLocked, canvas.get(), nullptr, "", nullptr);
}

}  // namespace grovekeep
