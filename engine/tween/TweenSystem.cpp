/*
 * Drives the shared tweens once per frame and reports whether finite or endless ones are playing;
 * paused tweens count as neither.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace engine {

bool TweenSystem::Busy() const {
    return Tweens::PlayingCount(false) > 0;
}

bool TweenSystem::AnimatesEndlessly() const {
    return Tweens::PlayingCount(true) > 0;
}

std::string TweenSystem::WhyAwake() const {
    // Finite tweens take precedence when both kinds are playing.
    if (Busy()) return "a tween";
    return AnimatesEndlessly() ? "an endless tween" : std::string();
}

void TweenSystem::AfterLateUpdate() {
    Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

}  // namespace engine
