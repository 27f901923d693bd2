#pragma once
// The steps of one frame, in order (see Engine.h).
namespace engine {

enum class FramePhase : int {
    Idle = 0,        // outside Engine::Step
    PollEvents = 1,  // platform events, input dispatch
    Fixed = 2,       // FixedUpdate, physics
    Update = 3,      // Start of new behaviours, Update
    Routines = 4,    // routines and delayed calls
    Late = 5,        // LateUpdate, tweens, animators, layout
    Render = 6,      // cameras, present
    EndOfFrame = 7,  // end-of-frame routines, destruction, scene change
};

}  // namespace engine
