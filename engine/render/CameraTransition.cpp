/*
 * Draws the camera's picture through a material built from the named effect's shader, or copies it
 * unchanged when that shader cannot be loaded.
 */
#include "engine/render/CameraTransition.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {

Material* CameraTransition::material() {
    // A new effect name drops the old material with the parameters set on it. While no material
    // could be made, each call tries the load again.
    if (!material_ || materialFor_ != effect) {
        material_.reset();
        materialFor_ = effect;
        if (auto shader = Resources::Load<Shader>("Shaders/Transition" + effect))
            material_ = std::make_unique<Material>(shader);
    }
    return material_.get();
}

bool CameraTransition::isSupported() {
    Material* m = material();
    return m && m->shader()->isSupported();
}

void CameraTransition::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* m = material();
    if (!m) {
        Graphics::Blit(source, destination);  // no effect: the camera's own picture
        return;
    }
    m->SetFloat("_Progress", std::clamp(progress, 0.f, 1.f));
    m->SetTexture("_SecondTex", secondTexture);
    Graphics::Blit(source, destination, m);
}

}  // namespace engine
