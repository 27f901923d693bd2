#include "engine/tween/TweenSystem.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace engine {

void TweenSystem::AfterLateUpdate() {
    Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

}  // namespace engine
