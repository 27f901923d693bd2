#pragma once
// FBA_Initialize: start-up component that starts analytics one second after it starts.
// Only the first one in a process acts; if it dies before its second has passed, the next
// one takes over, so a quick scene change cannot leave analytics off.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace grovekeep {

class FBA_Initialize : public engine::Behaviour {
public:
    static constexpr float kDelaySeconds = 1.0f;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine InitializeLater();
    bool waiting_ = false;
};

}  // namespace grovekeep
