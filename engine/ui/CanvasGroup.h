#pragma once
// Fades and gates a whole subtree: alpha multiplies into every graphic below (nested
// groups multiply), blocksRaycasts false lets pointer hits through to what lies behind,
// interactable false disables the controls below. ignoreParentGroups starts afresh.

#include "engine/core/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float value);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // What the groups above and on `object` make of it (enabled groups only).
    struct Effect {
        float alpha = 1;
        bool blocksRaycasts = true;
        bool interactable = true;
    };
    static Effect EffectOn(const GameObject* object);

private:
    float alpha_ = 1;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
