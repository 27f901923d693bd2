/*
 * Builds tweens for UI components from a getter, a setter, an end value and a duration. Each
 * shortcut wraps the raw pointer in a Ref that both lambdas copy and that is also passed last, as
 * the tween's target.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween DOAnchorPos(RectTransform* rect, Vector2 to, float duration) {
    Ref<RectTransform> r(rect);
    // The lambdas use the reference without testing it, relying on the tween ending with its
    // target, so the last argument must stay.
    return Tweens::Vector2([r] { return r->anchoredPosition(); },
                           [r](Vector2 v) { r->SetAnchoredPosition(v); }, to, duration, r);
}

Tween DOSizeDelta(RectTransform* rect, Vector2 to, float duration) {
    Ref<RectTransform> r(rect);
    return Tweens::Vector2([r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); },
                           to, duration, r);
}

Tween DOFade(CanvasGroup* group, float alpha, float duration) {
    Ref<CanvasGroup> g(group);
    return Tweens::Float([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha,
                         duration, g);
}

Tween DOFade(Graphic* graphic, float alpha, float duration) {
    Ref<Graphic> g(graphic);
    return Tweens::Float([g] { return g->color().a; },
                         [g](float a) {
                             // Reads the colour at each step, so RGB changes made during the fade
                             // survive.
                             Color c = g->color();
                             c.a = a;
                             g->SetColor(c);
                         },
                         alpha, duration, g);
}

Tween DOColor(Graphic* graphic, Color to, float duration) {
    Ref<Graphic> g(graphic);
    // Drives alpha too, so a DOFade running on the same graphic would compete with it.
    return Tweens::Color([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, to, duration,
                         g);
}

}  // namespace engine
