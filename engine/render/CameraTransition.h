#pragma once
// A page-turn effect on a camera: attached to the camera's object, it draws the camera's
// live picture turning into `secondTexture` as `progress` goes from 0 (the camera's own
// picture) to 1 (the second texture). The look comes from the shader
// "Shaders/Transition<effect>" (see TransitionShader.h); parameters go to its material.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace engine {

class Texture;

class CameraTransition : public Behaviour, public IImageEffect {
public:
    // "Fold", "PageCurl", "Cube", "Swap" or "Gate"; set before the first render.
    std::string effect = "Fold";
    float progress = 0;  // [0, 1]
    std::shared_ptr<Texture> secondTexture;

    // The effect's material (parameters such as "_Perspective"); nullptr when the shader is
    // missing. Made on first use.
    Material* material();
    // True when the effect's shader exists and the renderer supports it.
    bool isSupported();

    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

private:
    std::unique_ptr<Material> material_;
    std::string materialFor_;
};

}  // namespace engine
