#pragma once
// Scales the event system's drag threshold (pixels at 160 dpi) with the screen density:
// threshold = max(threshold, int(dpi * threshold / 160)).

#include "engine/core/Behaviour.h"

namespace grovekeep {

class SetUIDragThreshold : public engine::Behaviour {
public:
    // The threshold for a screen of `dpi` dots per inch.
    static int ScaledThreshold(int threshold, float dpi);
    void Start() override;
};

}  // namespace grovekeep
