/*
 * Holds one process-wide volume, initially 1 and clamped to 0..1, which AudioSource multiplies
 * into its own; a process state reset restores 1.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

float& Volume() {
    static float volume = 1;
    return volume;
}
const ProcessStateEntry kReset{"AudioListener", ProcessLayer::Engine, [] { Volume() = 1; }};

}  // namespace

float AudioListener::volume() {
    return Volume();
}

void AudioListener::SetVolume(float volume) {
    Volume() = std::clamp(volume, 0.f, 1.f);
}

}  // namespace engine
