/*
 * Chooses a level from the stored stars and reaches its button with simulated input. Run keeps a
 * fixed order: settle, check the quota, close popups, turn the page, tap the level. The quota's
 * count lives outside the component, so a MenuAutoplay made on a later visit to the menu carries
 * on from it.
 */
#include "game/autoplay/MenuAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/content/WordCardInfoList.h"
#include "game/scenes/MyLevelScene.h"
#include "game/scenes/MyMenuLevel.h"
#include "game/scenes/MyPopup.h"

namespace grovekeep {

namespace {

constexpr int kPointerId = -1;  // the mouse's left button
constexpr int kLevelsPerPage = 8;

int& LevelsStarted() {
    static int started = 0;
    return started;
}

// Without this reset the static count would outlive a reset of the game layer and use up the next
// run's quota.
const engine::ProcessStateEntry kReset{"MenuAutoplay.levelsStarted", engine::ProcessLayer::Game,
                                       [] { LevelsStarted() = 0; }};

}  // namespace

// Levels count from 0. With level 0 starred, level 1 locked and level 2 open without a star the
// answer is 2.
int MenuAutoplay::LevelToPlay(int levelCount) {
    for (int level = 0; level < levelCount; ++level)
        if (!WordCardInfoList::IsListLocked(level) && WordCardInfoList::GetStarCount(level) == 0)
            return level;
    return 0;
}

engine::Vector2 MenuAutoplay::CentreOnScreen(const engine::Camera* cam,
                                             const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return engine::RectTransformUtility::WorldToScreenPoint(cam, (corners[0] + corners[2]) * 0.5f);
}

int MenuAutoplay::levelsStarted() {
    return LevelsStarted();
}

void MenuAutoplay::Start() {
    StartRoutine(Run());
}

engine::Routine MenuAutoplay::Run() {
    co_await engine::Seconds(startDelay);
    if (LevelsStarted() >= levels) {
        engine::Log::Info(
            "Autoplay: the levels asked for ({}) are played; the child stays on the menu", levels);
        co_return;
    }
    // A welcome or notice popup stands over the levels on a first start: close it as a
    // child would, with the back key, newest first.
    for (int tries = 0; MyPopup::OpenCount() > 0 && tries < 4; ++tries) {
        engine::Log::Info("Autoplay: close the popup over the menu");
        engine::InputSimulator::PressBack();
        // OpenCount is read again after this wait; after four tries the run goes on even if a
        // popup is still open.
        co_await engine::Seconds(popupCloseDelay);
    }
    const auto buttons = engine::FindObjectsOfType<MyMenuLevel>();
    const int level = LevelToPlay(static_cast<int>(buttons.size()));
    // At eight levels a page, level 7 is on the first page and level 8 needs the arrow.
    if (menu && level >= kLevelsPerPage && menu->currentLevelIndex() == 0 &&
        menu->nextLevelButton) {
        engine::InputSimulator::Tap(
            kPointerId, CentreOnScreen(camera.get(), *menu->nextLevelButton->rectTransform()));
        co_await engine::Seconds(pageDelay);
    }
    for (MyMenuLevel* button : buttons) {
        if (button->LevelNumber != level || !button->levelButton) continue;
        engine::Log::Info("Autoplay: tap level {}", level + 1);
        // Counted when the tap is queued, not when the level opens, so the next visit to the menu
        // already sees it.
        ++LevelsStarted();
        engine::InputSimulator::Tap(
            kPointerId, CentreOnScreen(camera.get(), *button->levelButton->rectTransform()));
        co_return;
    }
    engine::Log::Warning("Autoplay: no button for level {}", level + 1);
}

}  // namespace grovekeep
