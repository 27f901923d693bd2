/*
 * Apply works from the current screen size and keeps no state of its own, so it can be called
 * repeatedly; Start runs it once and then subscribes it to screen resizes.
 */
#include "game/spelling/PortraitCanvasMatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace grovekeep {

void PortraitCanvasMatch::Start() {
    Apply();
    engine::Ref<PortraitCanvasMatch> self(this);
    resized_ = engine::Screen::resized.Subscribe([self] {
        if (self) self->Apply();
    });
}

void PortraitCanvasMatch::Apply() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (scaler == nullptr || engine::Screen::height() <= 0) return;
    const float aspect = static_cast<float>(engine::Screen::width()) / engine::Screen::height();
    if (aspect < minAspect) {
        // With the defaults the reference becomes 1440x1080. A 1080x1920 screen then scales by
        // 1080 / 1440 = 0.75, giving a canvas of 1440x2560.
        scaler->referenceResolution = {referenceResolution.y * minAspect, referenceResolution.y};
        scaler->matchWidthOrHeight = 0;
    } else {
        scaler->referenceResolution = referenceResolution;
        scaler->matchWidthOrHeight = 1;
    }
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->UpdateRootRect();
}

}  // namespace grovekeep
