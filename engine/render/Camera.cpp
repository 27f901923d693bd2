#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Event<Camera&>& Camera::onPostRender() {
    static Event<Camera&> event;
    return event;
}

void Camera::OnEnable() {
    auto& registry = Registry();
    if (std::find(registry.begin(), registry.end(), this) == registry.end())
        registry.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Registry(), this);
}

const std::vector<Camera*>& Camera::allCameras() {
    return Registry();
}

std::vector<Camera*> Camera::SortedByDepth() {
    std::vector<Camera*> cameras = Registry();
    std::erase_if(cameras, [](Camera* c) { return !c->isActiveAndEnabled(); });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return cameras;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : Registry()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (camera->CompareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return screenPoint;
}
Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    return worldPoint;
}

void Camera::DrawScene() {
    if (clearFlags_ == CameraClearFlags::SolidColor) Graphics::Clear(backgroundColor_);
    CanvasPass::Draw(this);
    onPostRender().Raise(*this);
}

void Camera::Render() {
    const Vector2 view(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (view.x <= 0 || view.y <= 0) return;
    std::vector<IImageEffect*> effects;
    for (Behaviour* behaviour : GetComponents<Behaviour>())
        if (auto* effect = dynamic_cast<IImageEffect*>(behaviour);
            effect && behaviour->isActiveAndEnabled())
            effects.push_back(effect);
    RenderTexture* finalTarget = targetTexture_.get();
    if (effects.empty()) {
        Graphics::TargetScope scope(finalTarget, view);
        DrawScene();
        return;
    }
    // With effects the picture goes through a chain of temporaries, the last into the target.
    const int w = finalTarget ? finalTarget->width() : Screen::width();
    const int h = finalTarget ? finalTarget->height() : Screen::height();
    std::shared_ptr<RenderTexture> source = RenderTexture::GetTemporary(w, h);
    {
        Graphics::TargetScope scope(source.get(), view);
        DrawScene();
    }
    // In a window without a GPU the effects draw into a texture of their own format and the
    // result is copied to the screen: the software rasteriser is slow on a window surface of
    // another pixel format (a 1920x1080 page turn: 45 ms a frame instead of 23), the copy is
    // not. The headless screen has the textures' format already.
    const RenderBackend* backend = RenderBackend::Current();
    const bool viaTexture =
        !finalTarget && backend && !backend->caps().accelerated && !backend->isHeadless();
    for (size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        std::shared_ptr<RenderTexture> destination =
            last && !viaTexture ? nullptr : RenderTexture::GetTemporary(w, h);
        RenderTexture* into = last && !viaTexture ? finalTarget : destination.get();
        if (into) into->DiscardContents();
        effects[i]->OnRenderImage(source.get(), into);
        RenderTexture::ReleaseTemporary(source);
        source = destination;
    }
    if (viaTexture && source) {
        Graphics::Blit(source.get(), nullptr);
        RenderTexture::ReleaseTemporary(source);
    }
}

}  // namespace engine
