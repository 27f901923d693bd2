/*
 * Keeps a wanted frost amount and the last drawn one, and redraws when they differ. The animation
 * routine moves frostAmount one step per frame; LateUpdate notices the difference and calls
 * ApplyShaderToImage, which draws the picture into the render texture and makes the two amounts
 * equal. DisplayCard skips the wait and draws immediately. The render texture is a temporary one
 * that this class must release, which it does before taking another size and on destruction.
 */
#include "game/spelling/WordCardView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "game/content/MyUtils.h"
#include "game/content/WordCard.h"
#include "game/spelling/MyAspectRatioFitter.h"

namespace grovekeep {

void WordCardView::Start() {
    if (!wordCardImage) wordCardImage = GetComponent<engine::RawImage>();
}

engine::RawImage* WordCardView::Image() {
    if (!wordCardImage) wordCardImage = GetComponent<engine::RawImage>();
    return wordCardImage.get();
}

MyAspectRatioFitter* WordCardView::Fitter() {
    if (!m_aspectRatioFitter) m_aspectRatioFitter = GetComponent<MyAspectRatioFitter>();
    return m_aspectRatioFitter.get();
}

void WordCardView::Init(std::shared_ptr<WordCard> wc, float mFrostAmount) {
    wordCard = std::move(wc);
    if (mFrostAmount >= 0) frostAmount = mFrostAmount;
}

void WordCardView::DisplayCard(std::shared_ptr<WordCard> wc, float mFrostAmount) {
    wordCard = std::move(wc);
    DisplayCard(mFrostAmount);
}

void WordCardView::DisplayCard(float mFrostAmount) {
    if (mFrostAmount >= 0) frostAmount = mFrostAmount;
    if (wordCard && !wordCard->IsLoaded()) wordCard->Load();
    ApplyShaderToImage(frostAmount);
}

void WordCardView::SetFrostAmount(float desiredFrostAmount, float speed) {
    // Clears an earlier Stop, which would otherwise make the new animation jump straight to its
    // target.
    stopSetFrostAmount = false;
    StartRoutine(doSetFrostAmount(desiredFrostAmount, speed < 0 ? frostAmountChangeSpeed : speed));
}

void WordCardView::Stop() {
    stopSetFrostAmount = true;
}

engine::Routine WordCardView::doSetFrostAmount(float desired, float speed) {
    // The lower bound keeps a zero speed from looping forever: at 0.01 a full change from 1 to 0
    // takes 100 seconds.
    speed = engine::Mathf::Clamp(speed, 0.01f, 100.0f);
    const float sign = desired > realFrostAmount ? 1.0f : -1.0f;
    while (true) {
        // Steps from the last drawn amount, so each step relies on LateUpdate having drawn the one
        // before. At speed 1 and 0.02 s per frame, 0.8 goes to 0.78, then 0.76. If the target
        // equals the drawn amount, the first pass already ends the routine.
        float value = realFrostAmount + sign * speed * engine::Time::deltaTime();
        bool passed = sign > 0 ? value >= desired : value <= desired;
        if (passed || stopSetFrostAmount) {
            // Sets the exact target, so there is no overshoot; LateUpdate draws it.
            frostAmount = desired;
            co_return;
        }
        frostAmount = value;
        co_await engine::NextFrame();
    }
}

void WordCardView::LateUpdate() {
    // realFrostAmount starts at -1, so a view that was never drawn gets its first draw here.
    if (!engine::Mathf::Approximately(frostAmount, realFrostAmount) || screenSizeChanged) {
        screenSizeChanged = false;
        ApplyShaderToImage(frostAmount);
    }
}

void WordCardView::OnRectTransformDimensionsChange() {
    screenSizeChanged = true;
}

void WordCardView::OnDestroy() {
    DeleteRenderTexture();
}

void WordCardView::DeleteRenderTexture() {
    if (!renderTexture) return;
    engine::Log::Info("DeleteRenderTexture()");
    renderTexture->DiscardContents();
    engine::RenderTexture::ReleaseTemporary(renderTexture);
    renderTexture.reset();
}

void WordCardView::EnsureRenderTexture(int width, int height) {
    if (renderTexture && renderTexture->IsCreated() && renderTexture->width() == width &&
        renderTexture->height() == height) {
        // The old pixels are not needed, because the caller redraws the whole picture right after
        // this.
        renderTexture->DiscardContents();
        return;
    }
    DeleteRenderTexture();
    engine::Log::Info("Creating a temp RenderTexture {}x{}.", width, height);
    float start = engine::Time::realtimeSinceStartup();
    renderTexture = engine::RenderTexture::GetTemporary(width, height, 0);
    renderTexture->Create();
    engine::Log::Info("RenderTexture created in {} ms", MyUtils::MS(start));
}

void WordCardView::ApplyShaderToImage(float amount) {
    // Both amounts are set together, so LateUpdate does not draw the same amount again.
    frostAmount = realFrostAmount = amount;
    ++drawCount_;
    engine::RawImage* raw = Image();
    MyAspectRatioFitter* fitter = Fitter();
    if (!wordCard || !wordCard->image) {
        if (raw) raw->SetTexture(defaultTexture ? defaultTexture : engine::Texture::white());
        if (fitter) fitter->SetAspectRatio(defaultTextureAspectRatio);
    } else {
        const std::shared_ptr<engine::Texture>& picture = wordCard->image;
        EnsureRenderTexture(picture->width(), picture->height());
        if (raw) raw->SetTexture(renderTexture);
        // The material is made once and kept for later cards. Without a shader the picture is
        // copied with no frost.
        if (!curMaterial && shader) curMaterial = std::make_shared<engine::Material>(shader);
        if (curMaterial) {
            curMaterial->SetFloat("_BlendAmount", amount);
            engine::Graphics::Blit(picture.get(), renderTexture.get(), curMaterial.get());
        } else {
            engine::Graphics::Blit(picture.get(), renderTexture.get(), nullptr);
        }
        if (fitter) {
            const float a = static_cast<float>(engine::Screen::width()) /
                            static_cast<float>(engine::Screen::height());
            const float m =
                wordCard->imageCenter.z > 1 ? wordCard->imageCenter.z : MAX_SCREEN_ASPECT;
            const float f = wordCard->GetAspectFactor();
            // Up to the limit m the card's own factor is used; beyond it the ratio grows with the
            // screen. With m = 2 and f = 1.5, a screen aspect of 2.4 gives 2.4 * 1.5 / 2 = 1.8.
            // Both forms agree at a = m, so there is no jump.
            fitter->SetAspectRatio(a <= m ? f : a * f / m);
            fitter->SetImageCenter({wordCard->imageCenter.x, wordCard->imageCenter.y});
        }
    }
    // With the default values, play keeps the frost at 0.45 or more, above the 0.4 limit, so the
    // sparkles last until completion clears the picture.
    if (shineParticles) shineParticles->SetActive(frostAmount > shineFrostAmount);
}

}  // namespace grovekeep
