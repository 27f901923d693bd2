/*
 * Puts the tween's object into its starting state on enable, then waits in a routine before
 * toggling the tween.
 */
#include "game/spelling/TweenOnEnableDelay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITween.h"

namespace grovekeep {

namespace {

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    engine::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}

}  // namespace

void TweenOnEnableDelay::OnEnable() {
    // With the tween's own object inactive, nothing is prepared and no routine starts.
    if (!TweenStart || !TweenStart->gameObject()->activeSelf()) return;
    auto* graphic = TweenStart->GetComponent<engine::Graphic>();
    if (hideObjOnEnable) SetAlpha(graphic, 0);
    if (zeroScaleOnEnable) TweenStart->transform()->SetLocalScale({0, 0, 0});
    if (setStartPositionOnEnable) {
        if (auto* rt = TweenStart->rectTransform()) rt->SetAnchoredPosition(startPozition);
    }
    StartRoutine(Run());
}

engine::Routine TweenOnEnableDelay::Run() {
    co_await engine::Seconds(delay);
    // The tween can be destroyed during a wait, so the reference is tested again after each one.
    if (!TweenStart) co_return;
    TweenStart->Toggle();
    if (showObjOnTween) {
        co_await engine::NextFrame();
        // Alpha becomes 1 whatever value the graphic was authored with.
        if (TweenStart) SetAlpha(TweenStart->GetComponent<engine::Graphic>(), 1);
    }
}

}  // namespace grovekeep
