#pragma once

#include <memory>

#include "engine/core/Engine.h"

namespace engine {

// Adds one T to the engine unless one is there already. ProcessState::ResetAll
// drops every system, so the folders that need one call this on first use
// (a tween built, a body or animator created) rather than once per process.
template <class T>
void InstallSystemOnce() {
    static std::weak_ptr<T> installed;
    if (!installed.expired()) return;
    auto system = std::make_shared<T>();
    installed = system;
    Engine::AddSystem(system);
}

}  // namespace engine
