/*
 * Connects modules through three static hooks, then registers the systems that are missing, so a
 * repeated call keeps the instances already there. The overload with a backend runs that wiring
 * first and then swaps the renderer.
 */
#include "engine/runtime/Systems.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleUpdater.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {
namespace {

template <class T, class... A>
void AddMissing(A&&... args) {
    // The lookup is by type and comes first, so for a system already installed nothing is built
    // and the arguments go unused.
    if (!Engine::GetSystem<T>()) Engine::AddSystem(std::make_shared<T>(std::forward<A>(args)...));
}

}  // namespace

void Systems::Install() {
    EventSystem::SetRaycaster(&GraphicRaycaster::RaycastAll);
    CanvasPass::SetDrawer(&CanvasRenderer::DrawCanvasesFor);
    ParticleSystem::SetGravitySource(&Physics2D::gravity);
    AddMissing<InputSystem>(false);
    AddMissing<PhysicsSystem>();
    AddMissing<TweenSystem>();
    AddMissing<AnimatorSystem>();
    AddMissing<ParticleUpdater>();
    AddMissing<LayoutSystem>();
}

std::shared_ptr<RenderSystem> Systems::Install(std::unique_ptr<RenderBackend> backend) {
    Install();
    if (!backend) return nullptr;
    RenderSystem::RegisterLoaders();
    if (auto old = Engine::GetSystem<RenderSystem>()) Engine::RemoveSystem(old);
    // Read before the move below, which leaves `backend` null.
    const bool headless = backend->isHeadless();
    auto render = std::make_shared<RenderSystem>(std::move(backend));
    Engine::AddSystem(render);
    // Install() above has ensured an input system, so the lookup needs no null check; one kept
    // from an earlier call is switched here too.
    Engine::GetSystem<InputSystem>()->SetPollPlatform(!headless);
    return render;
}

}  // namespace engine
