#pragma once
// The order in which the engine's systems run within each step of a frame (Engine.h gives
// the steps). A system's order() is its place in this table:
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
// The list that installs them is engine/runtime/Systems.h, above every module it names;
// core only knows the order.

namespace engine {

enum class SystemOrder : int {
    Input = -100,
    Physics = 0,
    Tweens = 10,
    Animator = 20,
    Particles = 30,
    Layout = 40,
    Render = 100,
};

}  // namespace engine
