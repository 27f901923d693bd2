#pragma once
// The frosted picture of a card: draws the card's image through the frost shader into a
// render texture of the image's size, animates the frost amount, shows sparkles while the
// picture is frosted, and fits the picture to the screen around its point of interest.
// It redraws only when the frost amount or its own size changes.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Material;
class RawImage;
class RenderTexture;
class Shader;
class Texture;
}  // namespace engine

namespace grovekeep {

class MyAspectRatioFitter;
class WordCard;

class WordCardView : public engine::Behaviour {
public:
    // Widest screen aspect (width / height) up to which a picture is cropped, not stretched.
    static constexpr float MAX_SCREEN_ASPECT = 2;

    // Binds the card; a non-negative amount becomes frostAmount. Draws nothing yet.
    void Init(std::shared_ptr<WordCard> wc, float mFrostAmount);
    // Binds the card, then DisplayCard(mFrostAmount).
    void DisplayCard(std::shared_ptr<WordCard> wc, float mFrostAmount);
    // A non-negative amount becomes frostAmount; loads the card if needed; draws at once.
    void DisplayCard(float mFrostAmount);
    // Animates the frost to `desiredFrostAmount` (0 clear .. 1 frosted) at `speed` per
    // second (negative: frostAmountChangeSpeed).
    void SetFrostAmount(float desiredFrostAmount, float speed);
    // Makes running frost animations jump to their targets.
    void Stop();

    // Draws the picture with `amount` of frost now.
    void ApplyShaderToImage(float amount);
    // Number of draws so far (each is one pass of the frost shader or a plain picture).
    int drawCount() const { return drawCount_; }

    void Start() override;
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override;
    void OnDestroy() override;

    std::shared_ptr<engine::Shader> shader;  // the frost effect; takes "_BlendAmount"
    engine::Ref<engine::RawImage> wordCardImage;
    std::shared_ptr<engine::Texture> defaultTexture;  // may be absent
    float defaultTextureAspectRatio = 1.4f;
    std::shared_ptr<WordCard> wordCard;
    std::shared_ptr<engine::Material> curMaterial;   // created from `shader` on first use
    engine::Ref<engine::GameObject> shineParticles;  // may be absent
    float frostAmount = 0.5f;                        // wanted: 0 clear, 1 fully frosted
    float frostAmountChangeSpeed = 1;                // per second
    float shineFrostAmount = 0.4f;                   // sparkles while frostAmount is above this
    float realFrostAmount = -1;                      // last drawn (-1: nothing yet)
    engine::Ref<MyAspectRatioFitter> m_aspectRatioFitter;
    bool screenSizeChanged = false;
    bool stopSetFrostAmount = false;
    std::shared_ptr<engine::RenderTexture> renderTexture;

private:
    engine::Routine doSetFrostAmount(float desired, float speed);
    MyAspectRatioFitter* Fitter();
    engine::RawImage* Image();
    void EnsureRenderTexture(int width, int height);
    void DeleteRenderTexture();

    int drawCount_ = 0;
};

}  // namespace grovekeep
