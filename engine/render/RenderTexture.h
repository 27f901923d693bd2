#pragma once
// A texture that cameras and Blit draw into (an SDL target texture). Its pixels live on
// the renderer only: after the backend changes it is no longer created.

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    // width x height pixels; depth is accepted for familiarity (2D drawing needs none).
    RenderTexture(int width, int height, int depthBits = 0);
    ~RenderTexture() override;

    // A texture from the temporary pool (a released one of that size, or a new one).
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0);
    // Gives a temporary texture back to the pool; nullptr is ignored.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Number of released textures waiting in the pool (tests).
    static int pooledCount();
    // Empties the pool (process reset).
    static void ClearPool();

    int depth() const { return depthBits_; }
    // Makes the target texture on the current renderer; false when it cannot.
    bool Create();
    // Frees the target texture; the object stays usable and can be created again.
    void Release();
    // True while the target texture exists on the current renderer.
    bool IsCreated();
    // Clears the pixels to transparent black (what was drawn is no longer needed).
    void DiscardContents();

    SDL_Texture* sdlTexture() override;  // creates on demand
    bool ReadPixels(std::vector<std::uint8_t>& rgba) const override;

private:
    int depthBits_ = 0;
};

}  // namespace engine
