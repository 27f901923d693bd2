/*
 * Divides the distance moved since the last physics step by the step time, then publishes that or
 * a running mean as velocity.
 */
#include "game/spelling/MeasureUISpeed.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace grovekeep {

void MeasureUISpeed::Start() {
    samples_.clear();
    velocity = {0, 0, 0};
    if (smoothing < 2) smoothing = 1;
    hasRect_ = rectTransform() != nullptr;
    // Without this the first sample would measure a jump from the origin.
    if (hasRect_) savedPosition_ = transform()->position();
}

void MeasureUISpeed::FixedUpdate() {
    if (!hasRect_) return;
    engine::Vector3 now = transform()->position();
    engine::Vector3 raw = (now - savedPosition_) / engine::Time::fixedDeltaTime();
    if (smoothing < 2) {
        velocity = raw;
    } else {
        while (samples_.size() > static_cast<size_t>(smoothing - 1)) samples_.pop_back();
        // With smoothing 3, at most two old samples remain before this one joins.
        samples_.push_front(raw);
        engine::Vector3 sum{0, 0, 0};
        for (const auto& s : samples_) sum += s;
        velocity = sum / static_cast<float>(samples_.size());
    }
    savedPosition_ = now;
}

}  // namespace grovekeep
