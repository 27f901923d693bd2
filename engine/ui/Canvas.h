#pragma once
// The root of a UI hierarchy. A root canvas sizes its RectTransform to the screen divided
// by scaleFactor and scales it by scaleFactor, so one canvas unit is scaleFactor world
// units (screen pixels). Overlay canvases draw over every camera; a ScreenSpaceCamera
// canvas draws when its worldCamera renders (into the screen or the camera's target).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // The camera that draws this canvas in ScreenSpaceCamera mode (none: drawn as overlay).
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    // Higher orders draw later (on top) and are hit first.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // World units per canvas unit; set by a CanvasScaler, else 1.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    // True for a canvas without a canvas above it.
    bool isRootCanvas() const;
    // The topmost canvas this one sits in (itself when it is a root).
    Canvas* rootCanvas();
    // The camera whose rendering shows this canvas, nullptr for an overlay.
    Camera* drawingCamera() const;

    // Every enabled canvas (in enabling order).
    static const std::vector<Canvas*>& all();
    // Re-sizes every root canvas to the screen and runs scalers and layout groups now.
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Sizes the root rectangle to the screen (called by the layout pass).
    void UpdateRootRect();

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace engine
