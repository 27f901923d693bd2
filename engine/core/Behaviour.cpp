/*
 * Connects a component to the lifecycle registry, to a routine scheduler made on first use and to
 * a list of delayed calls. A routine runs at once up to its first wait; after that EngineFrame
 * steps the scheduler and runs the due calls each frame.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

Behaviour::~Behaviour() {
    // Needed because a caller in the middle of a step may hold its own reference to the scheduler,
    // which then outlives this object.
    if (routines_) routines_->StopAll();
    detail::Lifecycle::Unregister(this);
}

void Behaviour::SetEnabled(bool enabled) {
    detail::Lifecycle::SetEnabled(this, enabled);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject() || !gameObject()->activeInHierarchy() || IsDestroying()) {
        Log::Warning("StartRoutine: '{}' is inactive, the routine is not started",
                     gameObject() ? gameObject()->name() : name());
        // The caller still gets a usable handle, one that already reads as done and stopped.
        auto status = std::make_shared<RoutineStatus>();
        status->done = status->stopped = true;
        return RoutineHandle(status);
    }
    if (!routines_) routines_ = std::make_shared<RoutineScheduler>();
    // The routine may destroy this behaviour before its first wait; keep holds the scheduler alive
    // until Start returns.
    auto keep = routines_;
    return keep->Start(std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (routines_) routines_->Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (routines_) routines_->StopAll();
}

size_t Behaviour::routineCount() const {
    return routines_ ? routines_->count() : 0;
}

void Behaviour::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
    // A repeat rate of 0 marks a single call, which is also what InvokeRepeating falls back to.
    invokes_.Add(std::move(name), Time::timeAsDouble(), delaySeconds, 0.0f, std::move(call));
}

void Behaviour::InvokeRepeating(std::string name, float delaySeconds, float repeatRate,
                                std::function<void()> call) {
    if (repeatRate <= 0.0f) {
        Log::Error("InvokeRepeating '{}': repeat rate must be > 0, called once", name);
        repeatRate = 0.0f;
    }
    invokes_.Add(std::move(name), Time::timeAsDouble(), delaySeconds, repeatRate, std::move(call));
}

void Behaviour::CancelInvoke(std::string_view name) {
    invokes_.Cancel(name);
}
void Behaviour::CancelInvoke() {
    invokes_.CancelAll();
}
bool Behaviour::IsInvoking(std::string_view name) const {
    return invokes_.Has(name);
}
bool Behaviour::IsInvoking() const {
    return !invokes_.empty();
}

}  // namespace engine
