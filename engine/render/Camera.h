#pragma once
// A camera draws the canvases assigned to it (and draw hooks such as particles) into its
// target texture or the screen. The screen shows the enabled cameras in depth order
// (higher depth on top), then the overlay canvases. World units are screen pixels: a
// camera maps world (x, y) to the same screen point; its target texture receives the
// whole screen scaled to the texture's size.
//
// Image effects: behaviours on the camera's object that implement IImageEffect get the
// camera's picture (a temporary screen-sized texture) and must draw it into the
// destination (nullptr: the camera's target or the screen), usually with Graphics::Blit.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Nothing };

class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    // Draws `source` (the camera's picture) into `destination` (nullptr: the camera's
    // final target), changed as the effect wants.
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

class Camera : public Behaviour {
public:
    float depth() const { return depth_; }
    void SetDepth(float value) { depth_ = value; }
    // nullptr renders to the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
        targetTexture_ = std::move(texture);
    }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    // Renders once into the target now (also when the camera is disabled).
    void Render();
    // Screen pixels (y up) to world and back; identity in x and y, z kept.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;

    // The first enabled camera tagged "MainCamera", else the first enabled camera.
    static Camera* main();
    // Every enabled camera, in enabling order.
    static const std::vector<Camera*>& allCameras();
    // Enabled cameras sorted by depth (ties in enabling order): the screen's draw order.
    static std::vector<Camera*> SortedByDepth();
    // Raised after a camera drew its canvases, before image effects (particles draw here).
    static Event<Camera&>& onPostRender();

    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawScene();

    float depth_ = 0;
    std::shared_ptr<RenderTexture> targetTexture_;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color backgroundColor_{49 / 255.f, 77 / 255.f, 121 / 255.f, 1};
};

}  // namespace engine
