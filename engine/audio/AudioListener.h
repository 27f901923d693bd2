#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The ears of the scene. The game is flat, so position does not matter; the
// listener's volume scales every source.
class AudioListener : public Behaviour {
public:
    // Master volume 0..1 applied to sounds started from now on.
    static float volume();
    static void SetVolume(float volume);
};

}  // namespace engine
