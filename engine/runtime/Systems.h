#pragma once
// The composition root: installs the engine's systems from one list, each in its place of
// SystemOrder (engine/core/SystemOrder.h), the order they run within each step of a frame
// (Engine.h gives the steps). It sits above every module it names:
//
//   order      system                     frame step        does
//   Input      InputSystem     (input/)   PollEvents        platform events and the input queue
//                                                           reach Input, EventSystem, BackKey
//   Physics    PhysicsSystem   (physics/) FixedStep         steps the scenes' Box2D worlds
//   Tweens     TweenSystem     (tween/)   AfterLateUpdate   advances every tween
//   Animator   AnimatorSystem  (anim/)    AfterLateUpdate   advances animators (after tweens)
//   Particles  ParticleUpdater (render/)  AfterLateUpdate   moves particles (after animators)
//   Layout     LayoutSystem    (ui/)      Layout            root canvases, then grids; root
//                                                           canvases also follow a screen
//                                                           resize at once (Screen::resized)
//   Render     RenderSystem    (render/)  Render            cameras by depth, overlays, present
//
// Nothing installs a system on first use: the program (main), each test fixture and each
// benchmark call Systems::Install once the process state is reset. ProcessState::ResetAll
// drops them all.
#include <memory>

#include "engine/core/SystemOrder.h"

namespace engine {

class RenderBackend;
class RenderSystem;

class Systems {
public:
    // Adds every system of the list that is missing, the renderer aside.
    static void Install();
    // The same, and the renderer over `backend` (replacing one there) with the render
    // loaders; the input pass reads the platform's events unless the backend is headless.
    // Returns the renderer (nullptr without a backend).
    static std::shared_ptr<RenderSystem> Install(std::unique_ptr<RenderBackend> backend);
};

}  // namespace engine
