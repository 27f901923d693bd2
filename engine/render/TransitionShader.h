#pragma once
// The page-turn effects as effect programs, registered as "Shaders/Transition<Name>" for
// Fold, PageCurl, Cube, Swap and Gate. Each draws, in the unit view, the source (the
// camera's live picture) turning into "_SecondTex" as "_Progress" goes from 0 (only the
// source) to 1 (only the second texture), as meshes. Parameters (floats, optional):
//   Fold      "_Shading"                         darkening of the folded half
//   PageCurl  "_Radius" (0.2), "_Shadows" (1)    width of the curled flap; a shadow line
//   Cube      "_Perspective" (0.7), "_Zoom" (0.3) strength of perspective; pull-back at mid-turn
//   Swap      "_Perspective" (0.2), "_Depth" (3)  perspective; how far the pictures recede
//   Gate      "_Perspective" (0.4), "_Depth" (3)  doors open toward the viewer, the second
//                                               picture comes from behind
// Fold and Cube also take "_Mirror" (0): at 1 the turn runs the other way (the first
// picture leaves to the right, the second comes in from the left), pictures kept upright.
// "_Reflection" and "_Elevation" are accepted for the familiar parameter sets and not drawn.

#include <string>

#include "engine/render/Shader.h"

namespace engine {

class TransitionShader : public Shader {
public:
    enum class Shape { Fold, PageCurl, Cube, Swap, Gate };

    explicit TransitionShader(Shape shape) : shape_(shape) {}
    // Registers the five programs (again is harmless).
    static void RegisterAll();
    // "Fold", "PageCurl", "Cube", "Swap", "Gate".
    static const char* NameOf(Shape shape);

    void SetDefaults(Material& material) const override;
    void Render(Texture* source, const Material& material) const override;

private:
    Shape shape_;
};

}  // namespace engine
