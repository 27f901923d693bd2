/*
 * Turns a getter, a setter and an end value into a TweenState and hands it to one runner shared by
 * the whole process. The typed builders and the Transform shortcuts all end in Build, which wraps
 * the value type in closures so that the state itself deals only in eased floats. The remaining
 * calls forward to the runner, which Tweens::Update moves on.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// Created on first use, so a tween built during static initialisation still finds it.
TweenRunner& Runner() {
    static TweenRunner runner;
    return runner;
}
const ProcessStateEntry kReset{"Tweens", ProcessLayer::Engine, [] { Runner().KillAll(); }};

// Not clamped: from 2 to 10, t = 0.5 gives 6 and an overshooting t = 1.1 gives 10.8.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) {
    return a + (b - a) * t;
}
engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return a + (b - a) * t;
}
engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    return engine::Color{Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t),
                         Lerp(a.a, b.a, t)};
}

// One builder for every value type: start read at start, unclamped lerp so
// OutBack overshoots.
template <class T>
Tween Build(std::function<T()> getter, std::function<void(T)> setter, T to, float duration,
            Ref<Object> target) {
    auto state = std::make_shared<TweenState>();
    // Negative durations become 0, and such a tween ends on its first advance past the delay.
    state->duration = duration > 0 ? duration : 0;
    // Shared by both closures: capture fills it once the delay is over, and apply reads it on
    // every step after that.
    auto from = std::make_shared<T>();
    state->capture = [from, getter = std::move(getter)] { *from = getter(); };
    state->apply = [from, to, setter = std::move(setter)](float e) { setter(Lerp(*from, to, e)); };
    if (target) {
        // The key is only compared as an address; whether the target still lives is asked through
        // the Ref in targetAlive.
        state->targetKey = target.get();
        state->targetAlive = [target] { return static_cast<bool>(target); };
    }
    // Setters chained on the returned handle still count, because the state is shared and is not
    // advanced before a later step of the runner.
    Runner().Add(state);
    return Tween(state);
}

}  // namespace

Tween Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration, Ref<Object> target) {
    return Build<float>(std::move(getter), std::move(setter), to, duration, std::move(target));
}

Tween Tweens::Vector2(std::function<engine::Vector2()> getter,
                      std::function<void(engine::Vector2)> setter, engine::Vector2 to,
                      float duration, Ref<Object> target) {
    return Build<engine::Vector2>(std::move(getter), std::move(setter), to, duration,
                                  std::move(target));
}

Tween Tweens::Vector3(std::function<engine::Vector3()> getter,
                      std::function<void(engine::Vector3)> setter, engine::Vector3 to,
                      float duration, Ref<Object> target) {
    return Build<engine::Vector3>(std::move(getter), std::move(setter), to, duration,
                                  std::move(target));
}

Tween Tweens::Color(std::function<engine::Color()> getter,
                    std::function<void(engine::Color)> setter, engine::Color to, float duration,
                    Ref<Object> target) {
    return Build<engine::Color>(std::move(getter), std::move(setter), to, duration,
                                std::move(target));
}

Tween Tweens::Delay(float duration, Ref<Object> target) {
    // The setter discards the value, so only the passing of time and OnComplete matter; the curve
    // does not change when it ends.
    return Build<float>([] { return 0.f; }, [](float) {}, 1.f, duration, std::move(target))
        .SetEase(Ease::Linear);
}

// Matches the exact object given as target when building, so a tween made by DOMove is found
// through its Transform.
int Tweens::Kill(const Object* target, bool complete) {
    return Runner().KillTarget(target, complete);
}

void Tweens::KillAll() {
    Runner().KillAll();
}

int Tweens::ActiveCount() {
    return Runner().ActiveCount();
}

int Tweens::PlayingCount(bool endless) {
    return Runner().PlayingCount(endless);
}

void Tweens::Update(float scaledDt, float unscaledDt) {
    Runner().Update(scaledDt, unscaledDt);
}

Tween DOMove(Transform* transform, engine::Vector3 to, float duration) {
    // The Ref serves both closures and is also passed as the target, so the liveness check comes
    // before each write through it.
    Ref<Transform> t(transform);
    return Tweens::Vector3([t] { return t->position(); },
                           [t](engine::Vector3 v) { t->SetPosition(v); }, to, duration, t);
}

Tween DOLocalMove(Transform* transform, engine::Vector3 to, float duration) {
    Ref<Transform> t(transform);
    return Tweens::Vector3([t] { return t->localPosition(); },
                           [t](engine::Vector3 v) { t->SetLocalPosition(v); }, to, duration, t);
}

Tween DOScale(Transform* transform, engine::Vector3 to, float duration) {
    Ref<Transform> t(transform);
    return Tweens::Vector3([t] { return t->localScale(); },
                           [t](engine::Vector3 v) { t->SetLocalScale(v); }, to, duration, t);
}

Tween DOScale(Transform* transform, float to, float duration) {
    return DOScale(transform, engine::Vector3(to, to, to), duration);
}

}  // namespace engine
