#pragma once
// Like AspectScaler with separate inputs: a scale and an anchored position for 4:3 and for
// 2.1:1, interpolated by the canvas's aspect, the scale times scaleK. Re-applies on every
// resize of its canvas and in any frame in which scaleK changed.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/spelling/ScaleKTweener.h"

namespace engine {
class Canvas;
}

namespace grovekeep {

class AspectScaleMove : public ScaleKTweener {
public:
    void Start() override;
    void LateUpdate() override;

    void SetScale(float scale_iPad, float scale_S8, float scaleK);
    void Apply() override;
    float CurrentScale() const;
    void SetCurrentScale(float scale);

    // --- tuning ---
    float scale_iPad = 1;
    float scale_S8 = 1;
    engine::Vector2 pos_iPad{0, 0};
    engine::Vector2 pos_S8{0, 0};
    bool updateNow = false;  // kept for the editor; not acted on

private:
    engine::Ref<engine::Canvas> canvas_;
    engine::Subscription resize_;
    float appliedScale_iPad_ = 0, appliedScale_S8_ = 0, appliedScaleK_ = -1;
};

}  // namespace grovekeep
