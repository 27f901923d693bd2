#include "engine/ui/Canvas.h"

#include <algorithm>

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
    LayoutSystem::EnsureInstalled();
    auto& registry = Registry();
    if (std::find(registry.begin(), registry.end(), this) == registry.end())
        registry.push_back(this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

void Canvas::SetScaleFactor(float factor) {
    if (factor <= 0) factor = 1;
    if (factor == scaleFactor_) return;
    scaleFactor_ = factor;
    UpdateRootRect();
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* above = t->GetComponent<Canvas>(); above && above->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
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
    if (renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
    return worldCamera_.get();
}

void Canvas::UpdateRootRect() {
    if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        float f = scaler->ComputeScaleFactor(static_cast<float>(Screen::width()),
                                             static_cast<float>(Screen::height()));
        scaleFactor_ = f > 0 ? f : 1;
    }
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetLocalScale(Vector3(scaleFactor_, scaleFactor_, 1));
    rt->SetSizeDelta({w / scaleFactor_, h / scaleFactor_});
    // The canvas centre sits at the screen centre whatever object holds it, so world
    // positions on a screen-space canvas are screen pixels.
    rt->SetPosition(Vector3(w * 0.5f, h * 0.5f, 0));
}

void Canvas::ForceUpdateCanvases() {
    LayoutSystem::RunLayout();
}

}  // namespace engine
