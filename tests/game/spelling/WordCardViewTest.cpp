// The frosted view: the picture's aspect on wide screens, the render texture kept across
// redraws of the same size, and the look of the frost.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Systems.h"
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

// Draws a card's picture through the frost shader on a headless renderer and examines the result.
// MakeView has to run first: it installs a screen of the given size, builds the canvas and the
// picture's object, and fills card and fitter. The tests then call ApplyShaderToImage with an
// amount from 0 to 1, some after replacing card->image, and read the fitter's aspect, the log or
// the render texture's pixels.
class WordCardViewTest : public engine::testing::EngineTest {
protected:
    WordCardView* MakeView(int screenWidth, int screenHeight) {
        engine::Systems::Install(engine::RenderBackend::CreateHeadless(screenWidth, screenHeight));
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
    // Shared with the view, so replacing card->image changes what the next ApplyShaderToImage
    // draws.
    std::shared_ptr<WordCard> card;
    MyAspectRatioFitter* fitter = nullptr;
};

struct StretchCase {
    const char* name;
    int w, h;
    float aspect;
};

class WordCardViewStretchTest : public WordCardViewTest,
                                public ::testing::WithParamInterface<StretchCase> {};

TEST_P(WordCardViewStretchTest, APictureIsStretchedOnlyOnScreensWiderThanTheLimit) {
    const StretchCase& c = GetParam();
    WordCardView* view = MakeView(c.w, c.h);
    view->ApplyShaderToImage(0.5f);
    EXPECT_NEAR(fitter->aspectRatio(), c.aspect, 1e-4);
}

// The picture's own aspect is 140 / 100 = 1.4. A 1200x500 screen has aspect 2.4, so 2.4 * 1.4 / 2
// = 1.68 is expected; 1600x900 is about 1.78, under the limit, and leaves 1.4.
INSTANTIATE_TEST_SUITE_P(
    Screens, WordCardViewStretchTest,
    ::testing::Values(StretchCase{"WiderThanTheLimit", 1200, 500, 2.4f * 1.4f / 2},
                      StretchCase{"Wide16By9", 1600, 900, 1.4f}),
    [](const ::testing::TestParamInfo<StretchCase>& p) { return std::string(p.param.name); });

TEST_F(WordCardViewTest, TheRenderTextureIsKeptWhileThePictureKeepsItsSize) {
    WordCardView* view = MakeView(640, 360);
    engine::LogCapture log;
    // The capture starts after MakeView and still sees the texture created here; the second draw
    // changes just the amount and must reuse it.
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

// The frost over a detailed picture: nothing at 0; at 1 the detail blurred, the picture
// paler and bluer, with needles of near white; between, a fade of the two.
TEST_F(WordCardViewTest, TheFrostBlursAndPalesThePictureAndFadesOverIt) {
    WordCardView* view = MakeView(640, 360);
    const int w = 600, h = 400;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            // At y = 0, x from 0 to 2 gives 0 (light) and x from 3 to 5 gives 1 (dark), a fine
            // pattern for the blur to remove.
            const bool dark = (x / 3 + y / 3) % 2;  // squares of 3 pixels
            p[0] = dark ? 40 : 200;
            p[1] = dark ? 60 : 160;
            p[2] = dark ? 30 : 90;
            p[3] = 255;
        }
    card->image = engine::Texture::FromPixels(w, h, rgba);
    // Each call reads into a vector of its own, because the next draw of the same size goes into
    // the same render texture.
    auto drawn = [&](float amount) {
        view->ApplyShaderToImage(amount);
        std::vector<std::uint8_t> pixels;
        EXPECT_TRUE(view->renderTexture->ReadPixels(pixels));
        return pixels;
    };
    struct Look {
        double mean[3] = {0, 0, 0};
        double contrast = 0;  // mean step between neighbours, inside the needle-free middle
        int nearWhite = 0;
    };
    auto look = [&](const std::vector<std::uint8_t>& p) {
        Look l;
        int steps = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* q = &p[(static_cast<size_t>(y) * w + x) * 4];
                for (int k = 0; k < 3; ++k) l.mean[k] += q[k] / double(w * h);
                if (q[0] > 235 && q[1] > 235 && q[2] > 235) ++l.nearWhite;
                // x + 1 < w keeps q[5], the green of the right-hand neighbour, within the row. The
                // window is 79 x 79 pixels, so steps is not zero at the division.
                if (x + 1 < w && std::abs(x - w / 2) < 40 && std::abs(y - h / 2) < 40) {
                    l.contrast += std::abs(q[1] - q[5]);
                    ++steps;
                }
            }
        l.contrast /= steps;
        return l;
    };
    const auto clear = drawn(0), frosted = drawn(1), half = drawn(0.5f);
    EXPECT_EQ(clear, rgba);
    const Look a = look(clear), b = look(frosted);
    // In the clear picture green jumps by 100 at about every third step, a contrast near 33, so
    // the frosted one must stay under about 8.
    EXPECT_LT(b.contrast, a.contrast / 4) << "blurred";
    // Half the squares are dark, so the clear means are 60 for blue and 120 for red; frosted, they
    // must pass 120 and 160.
    EXPECT_GT(b.mean[2], a.mean[2] + 60) << "blue-white";
    EXPECT_GT(b.mean[0], a.mean[0] + 40);
    EXPECT_EQ(a.nearWhite, 0);
    EXPECT_GT(b.nearWhite, w * h / 200) << "needles";
    int off = 0;
    // Halfway, a channel must be the mean of both ends within 2 levels, which leaves room for
    // rounding: 40 and 180 accept 108 to 112.
    for (size_t i = 0; i < half.size(); ++i)
        if (std::abs(half[i] - (clear[i] + frosted[i]) / 2.0) > 2) ++off;
    EXPECT_EQ(off, 0);
}

}  // namespace
}  // namespace grovekeep
