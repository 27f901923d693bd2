#pragma once
// Scales and places its rectangle between a 4:3 pose and a 2.1:1 pose by the aspect of its
// canvas: each pose is (anchored x, anchored y, scale); the scale is multiplied by scaleK.
// It applies when it starts, on every resize of its canvas (the canvas carries an
// OnRectResizeEvent) and after any frame in which its inputs changed.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/spelling/ScaleKTweener.h"

namespace engine {
class Canvas;
}

namespace grovekeep {

class AspectScaler : public ScaleKTweener {
public:
    void Start() override;
    void LateUpdate() override;

    void SetPosScale(engine::Vector3 posScale_iPad, engine::Vector3 posScale_S8, float scaleK);
    void Apply() override;

    // (anchored x, anchored y, scale x) now.
    engine::Vector3 CurrentPosScale() const;
    engine::Vector2 CurrentPos() const;
    void SetCurrentPos(engine::Vector2 pos);
    float CurrentScale() const;
    void SetCurrentScale(float scale);
    float scale_iPad() const { return posScale_iPad.z; }
    float scale_S8() const { return posScale_S8.z; }

    // --- tuning ---
    engine::Vector3 posScale_iPad{0, 0, 1};
    engine::Vector3 posScale_S8{0, 0, 1};

private:
    int Checksum() const;

    engine::Ref<engine::Canvas> canvas_;
    engine::Subscription resize_;
    int checksum_ = 0;
    bool applied_ = false;
};

}  // namespace grovekeep
