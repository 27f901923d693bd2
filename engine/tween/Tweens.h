#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

// Builds and runs tweens. A tween reads its start value when it starts (after
// its delay), eases towards `to` over `duration` seconds (OutQuad unless set),
// and advances once per frame after LateUpdate in scaled time; the frame it is
// built in only reads its start value, so it moves from the next frame and
// after n frames of dt stands at n·dt. A tween with a
// target dies quietly, without completing, once the target is destroyed;
// Kill(target) stops every tween of a target.
class Tweens {
public:
    // Generic tweens over a getter and a setter; `target` (optional) is what
    // the tween belongs to: it dies with it and Kill(target) finds it.
    static Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                       float duration, Ref<Object> target = {});
    static Tween Vector2(std::function<engine::Vector2()> getter,
                         std::function<void(engine::Vector2)> setter, engine::Vector2 to,
                         float duration, Ref<Object> target = {});
    static Tween Vector3(std::function<engine::Vector3()> getter,
                         std::function<void(engine::Vector3)> setter, engine::Vector3 to,
                         float duration, Ref<Object> target = {});
    static Tween Color(std::function<engine::Color()> getter,
                       std::function<void(engine::Color)> setter, engine::Color to, float duration,
                       Ref<Object> target = {});
    // A tween that only waits `duration` and then completes (for OnComplete).
    static Tween Delay(float duration, Ref<Object> target = {});

    // Kills every tween of the target; with complete = true they jump to their
    // end first and call OnComplete. Returns how many were killed.
    static int Kill(const Object* target, bool complete = false);
    // Kills every tween.
    static void KillAll();
    // Tweens alive now.
    static int ActiveCount();
    // Live tweens playing now, those that end (endless false) or those looping for ever.
    static int PlayingCount(bool endless);
    // One update of every tween (the tween system calls this after LateUpdate).
    static void Update(float scaledDt, float unscaledDt);
};

// Transform shortcuts; the transform is the target.
Tween DOMove(Transform* transform, engine::Vector3 to, float duration);
Tween DOLocalMove(Transform* transform, engine::Vector3 to, float duration);
Tween DOScale(Transform* transform, engine::Vector3 to, float duration);
Tween DOScale(Transform* transform, float to, float duration);

}  // namespace engine
