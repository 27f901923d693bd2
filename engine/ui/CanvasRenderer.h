#pragma once
// Walks a root canvas's hierarchy in draw order (parents before children, siblings in
// order), skipping inactive objects and disabled graphics, and folding canvas groups.
// Drawing and raycasting share this walk, so what is on top is also hit first.

#include <functional>
#include <vector>

#include "engine/ui/CanvasGroup.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

class CanvasRenderer {
public:
    using Visitor = std::function<void(Graphic&, const CanvasGroup::Effect&)>;
    struct Walker {
        Visitor graphic;
        bool drawParticles = false;  // particle systems draw in place during the walk
    };
    // Calls `visit` for every enabled graphic under the canvas, in draw order.
    static void Walk(Canvas& canvas, const Visitor& visit);
    static void WalkWith(Canvas& canvas, const Walker& walker);
    // Draws one canvas onto the current target.
    static void Draw(Canvas& canvas);
    // Root canvases drawn by `camera` (nullptr: the overlays), in draw order.
    static std::vector<Canvas*> CanvasesFor(const Camera* camera);
    // Draws the canvases of a camera (nullptr: the overlays).
    static void DrawCanvasesFor(const Camera* camera);
};

}  // namespace engine
