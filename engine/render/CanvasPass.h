#pragma once
// The canvases' place in a frame: drawn after a camera's own renderers, and the overlays after
// every camera. Render knows only when; the canvas drawer (ui/) is handed over by the
// composition root, so render need not look up at ui. Without one, no canvas is drawn.

namespace engine {

class Camera;

class CanvasPass {
public:
    // Draws the root canvases of `camera` (nullptr: the overlays) onto the current target.
    using Drawer = void (*)(const Camera* camera);
    static void SetDrawer(Drawer drawer);
    static void Draw(const Camera* camera);
};

}  // namespace engine
