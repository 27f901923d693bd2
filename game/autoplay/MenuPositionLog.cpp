/*
 * Logs level button and arrow positions once after a delay, computed the same way as the points
 * MenuAutoplay taps.
 */
#include "game/autoplay/MenuPositionLog.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/MenuAutoplay.h"
#include "game/scenes/MyMenuLevel.h"

namespace grovekeep {

void MenuPositionLog::Start() {
    engine::Ref<MenuPositionLog> self(this);
    // The Ref held by the callback turns false if this object is destroyed during the delay, and
    // Report is then skipped.
    Invoke("Report", delay, [self] {
        if (self) self->Report();
    });
}

void MenuPositionLog::Report() {
    auto log = [this](const std::string& what, const engine::RectTransform* rect) {
        if (rect == nullptr) return;
        const engine::Vector2 p = MenuAutoplay::CentreOnScreen(camera.get(), *rect);
        // Screen points have y up, so y is turned over: 700 on a screen 720 pixels high is logged
        // as 20.
        engine::Log::Info("menu-debug: {} at={:.0f},{:.0f}", what, std::round(p.x),
                          std::round(engine::Screen::height() - p.y));
    };
    for (MyMenuLevel* level : engine::FindObjectsOfType<MyMenuLevel>())
        if (level->levelButton)
            log("level=" + std::to_string(level->LevelNumber + 1),
                level->levelButton->rectTransform());
    for (const char* arrow : {"NextLevels", "PrevLevels"})
        if (auto* go = engine::GameObject::Find(arrow))
            log(std::string("arrow=") + arrow, go->rectTransform());
}

}  // namespace grovekeep
