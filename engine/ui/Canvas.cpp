/*
 * Keeps a registry of enabled canvases and fits each root canvas's rectangle to the screen.
 * Changes to the mode or the scale factor, as well as waking and enabling, all end in
 * UpdateRootRect, which skips nested and world-space canvases. CanvasRenderer reads the registry
 * through all() to find what to draw.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::all() {
    return Registry();
}

void Canvas::Awake() {
    UpdateRootRect();
}

void Canvas::OnEnable() {
    auto& registry = Registry();
    // The check keeps a canvas from being listed, and so drawn, twice.
    if (std::find(registry.begin(), registry.end(), this) == registry.end())
        registry.push_back(this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    // The registry holds raw pointers, so a canvas has to leave it before it is destroyed.
    std::erase(Registry(), this);
}

void Canvas::SetScaleFactor(float factor) {
    // The factor is a divisor in UpdateRootRect, so zero and negative values become 1.
    if (factor <= 0) factor = 1;
    if (factor == scaleFactor_) return;
    scaleFactor_ = factor;
    UpdateRootRect();
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* above = t->GetComponent<Canvas>(); above && above->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // There is no early exit: the last enabled canvas found on the way up is the topmost one.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* above = t->GetComponent<Canvas>(); above && above->enabled()) root = above;
    return root;
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRootRect();
}

Camera* Canvas::worldCamera() const {
    return worldCamera_.get();
}
void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = Ref<Camera>(camera);
}

Camera* Canvas::drawingCamera() const {
    // World-space canvases get nullptr here as well, so CanvasesFor handles that mode before it
    // asks.
    if (renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
    return worldCamera_.get();
}

void Canvas::UpdateRootRect() {
    if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // On a root canvas an enabled scaler wins over a factor given to SetScaleFactor, because it is
    // recomputed on each call.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        float f = scaler->ComputeScaleFactor(static_cast<float>(Screen::width()),
                                             static_cast<float>(Screen::height()));
        scaleFactor_ = f > 0 ? f : 1;
    }
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // Runs every frame: only real changes are written, so nothing is marked changed.
    if (rt->anchorMin() != Vector2(0, 0) || rt->anchorMax() != Vector2(0, 0))
        rt->SetAnchors({0, 0}, {0, 0});
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    const Vector3 scale(scaleFactor_, scaleFactor_, 1);
    if (rt->localScale() != scale) rt->SetLocalScale(scale);
    // Size times scale gives the screen again: at 1600x1200 with factor 2 the rectangle is 800x600
    // units, scaled by 2.
    const Vector2 size(w / scaleFactor_, h / scaleFactor_);
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    // The canvas centre sits at the screen centre whatever object holds it, so world
    // positions on a screen-space canvas are screen pixels.
    const Vector3 centre(w * 0.5f, h * 0.5f, 0);
    // The position is compared with a tolerance, since rounding in the transform could otherwise
    // cause a write every frame.
    if (glm::any(glm::epsilonNotEqual(rt->position(), centre, 1e-3f))) rt->SetPosition(centre);
}

void Canvas::ForceUpdateCanvases() {
    LayoutSystem::RunLayout();
}

}  // namespace engine
