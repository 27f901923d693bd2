#pragma once
// Keeps a rectangle inside its parent's: its local scale is `grow` (what an opening or
// closing animation sets, 1 at rest) times the largest factor, at most 1, at which its size
// plus `margin` canvas units on every side fits the parent's rectangle. A dialog laid out
// for a landscape screen so stays whole on a tall or very wide one, shrunk as one piece.
// Applied when grow is set, at once on every screen resize, and in LateUpdate (a parent
// that changed size for another reason).

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

class ScaleToFitParent : public Behaviour {
public:
    float margin = 24;  // canvas units kept free on each side

    // The animation's scale (0 closed, 1 open); the fit is applied on top.
    void SetGrow(float grow);
    float grow() const { return grow_; }
    // The factor that fits the rectangle into its parent now (1 when it fits as it is).
    float Fit() const;
    void Apply();

    void Awake() override;
    void LateUpdate() override { Apply(); }
    void OnDestroy() override { resized_.Unsubscribe(); }

private:
    float grow_ = 1;
    Subscription resized_;
};

}  // namespace engine
