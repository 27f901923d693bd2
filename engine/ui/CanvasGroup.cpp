/*
 * Stores a group's fade and gating settings and folds the groups from an object up to the root
 * into one Effect.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void CanvasGroup::SetAlpha(float value) {
    alpha_ = std::clamp(value, 0.f, 1.f);
}

// Alphas multiply (0.5 under 0.5 gives 0.25) and one false flag is enough to switch its gate off.
// A group that ignores its parents ends the climb only after all groups on its own object have
// counted. A null object yields the defaults.
CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject* object) {
    Effect effect;
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            effect.alpha *= group->alpha_;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts_;
            effect.interactable = effect.interactable && group->interactable_;
            stop = stop || group->ignoreParentGroups_;
        }
        if (stop) break;
    }
    return effect;
}

}  // namespace engine
