#pragma once
// The frost effect "Shaders/Frost": the card picture under a layer of ice whose strength
// follows "_BlendAmount", from 0 (the clear picture) to 1 (fully frosted).

namespace grovekeep {

// Registers the effect under "Shaders/Frost" (again is harmless).
void RegisterFrostShader();

}  // namespace grovekeep
