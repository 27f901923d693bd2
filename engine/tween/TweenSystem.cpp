/*
 * Feeds the frame's scaled and unscaled times to the tweens, and reports busy while any live.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace engine {

bool TweenSystem::Busy() const {
    return Tweens::ActiveCount() > 0;
}

void TweenSystem::AfterLateUpdate() {
    Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

}  // namespace engine
