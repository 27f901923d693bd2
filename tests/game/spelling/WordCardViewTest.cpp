// The frosted view: the picture's aspect on wide screens, and the render texture kept
// across redraws of the same size.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfo.h"
#include "game/spelling/FrostShader.h"
#include "game/spelling/MyAspectRatioFitter.h"
#include "game/spelling/WordCardView.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
namespace {

class WordCardViewTest : public engine::testing::EngineTest {
protected:
    WordCardView* MakeView(int screenWidth, int screenHeight) {
        engine::RenderSystem::Install(
            engine::RenderBackend::CreateHeadless(screenWidth, screenHeight));
        RegisterFrostShader();
        auto* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* go =
            engine::GameObject::Create<engine::RectTransform>("Picture", canvas->transform());
        go->AddComponent<engine::RawImage>();
        fitter = go->AddComponent<MyAspectRatioFitter>();
        auto* view = go->AddComponent<WordCardView>();
        view->shader = engine::Shader::Create("Shaders/Frost");
        card = std::make_shared<WordCard>(
            std::make_shared<const WordCardInfo>("Ё-ж", "x", WordCardMode::studyCard));
        // A picture of aspect 1.4, not a square one (no aspect table lookup).
        card->image = engine::Texture::Solid(140, 100, engine::Color{0.2f, 0.5f, 0.3f, 1});
        view->Init(card, 0.5f);
        return view;
    }
    std::shared_ptr<WordCard> card;
    MyAspectRatioFitter* fitter = nullptr;
};

TEST_F(WordCardViewTest, APictureIsStretchedOnlyOnScreensWiderThanTheLimit) {
    struct Case {
        int w, h;
        float aspect;
    };
    for (Case c : {Case{1200, 500, 2.4f * 1.4f / 2}, Case{1600, 900, 1.4f}}) {
        WordCardView* view = MakeView(c.w, c.h);
        view->ApplyShaderToImage(0.5f);
        EXPECT_NEAR(fitter->aspectRatio(), c.aspect, 1e-4) << c.w << "x" << c.h;
        TearDown();
        SetUp();
    }
}

TEST_F(WordCardViewTest, TheRenderTextureIsKeptWhileThePictureKeepsItsSize) {
    WordCardView* view = MakeView(640, 360);
    engine::LogCapture log;
    view->ApplyShaderToImage(0.5f);
    view->ApplyShaderToImage(0.7f);
    EXPECT_EQ(log.Count("Creating a temp RenderTexture 140x100."), 1);
    EXPECT_EQ(view->renderTexture->width(), 140);
    card->image = engine::Texture::Solid(100, 100, engine::Color::white());
    view->ApplyShaderToImage(0.2f);
    EXPECT_EQ(log.Count("DeleteRenderTexture()"), 1);
    EXPECT_EQ(log.Count("Creating a temp RenderTexture 100x100."), 1);
    // No card image: the default texture (white without one).
    view->wordCard = nullptr;
    view->ApplyShaderToImage(0);
    EXPECT_EQ(view->wordCardImage->texture(), engine::Texture::white());
}

}  // namespace
}  // namespace grovekeep
