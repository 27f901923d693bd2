// Rendering: textures through Resources, render textures and their pool, shaders as
// registered effect programs run by Blit, cameras by depth and one-off renders.
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessTest.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMetadata.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICircle.h"

namespace engine::testing {
namespace {

// A test effect: the source multiplied by "_Color", then a white veil of "_BlendAmount".
class VeilShader : public Shader {
public:
    void SetDefaults(Material& m) const override {
        m.SetColor("_Color", Color::white());
        m.SetFloat("_BlendAmount", 0);
    }
    void Render(Texture* source, const Material& m) const override {
        Graphics::DrawRect({0, 0, 1, 1}, source, {0, 0, 1, 1}, m.GetColor("_Color"),
                           BlendMode::Opaque);
        Graphics::DrawRect({0, 0, 1, 1}, nullptr, {0, 0, 1, 1},
                           {1, 1, 1, m.GetFloat("_BlendAmount")});
    }
};

// The same effect, but only for a GPU renderer.
class GpuOnlyVeilShader : public VeilShader {
public:
    bool Supports(const RenderCaps& caps) const override { return caps.accelerated; }
};

class RenderTest : public HeadlessTest {
protected:
    static Color PixelOf(RenderTexture& rt, int x, int yUp) {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(Graphics::ReadPixels(&rt, rgba, w, h));
        const std::uint8_t* p = &rgba[(static_cast<size_t>(h - 1 - yUp) * w + x) * 4];
        return Color::FromBytes(p[0], p[1], p[2], p[3]);
    }
};

TEST_F(RenderTest, BlitRunsTheEffectWithTheMaterialsProperties) {
    Shader::Register("Shaders/Test/Veil", [] { return std::make_shared<VeilShader>(); });
    auto shader = Resources::Load<Shader>("Shaders/Test/Veil");
    ASSERT_TRUE(shader);
    EXPECT_EQ(Resources::Load<Shader>("Shaders/Test/Veil"), shader);  // cached
    EXPECT_EQ(shader->resourcePath(), "Shaders/Test/Veil");
    EXPECT_TRUE(shader->isSupported());
    Material material(shader);
    EXPECT_TRUE(material.HasProperty("_BlendAmount"));
    EXPECT_FALSE(material.HasProperty("_Missing"));

    auto source = Texture::Solid(4, 4, Color{1, 0.5f, 0, 1});
    auto target = RenderTexture::GetTemporary(32, 16);
    material.SetColor("_Color", {0, 1, 1, 1});  // keeps only green
    Graphics::Blit(source.get(), target.get(), &material);
    EXPECT_TRUE(ColorNear(PixelOf(*target, 5, 5), {0, 0.5f, 0, 1}));
    material.SetFloat("_BlendAmount", 0.5f);
    Graphics::Blit(source.get(), target.get(), &material);
    EXPECT_TRUE(ColorNear(PixelOf(*target, 31, 15), {0.5f, 0.75f, 0.5f, 1}, 3 / 255.f));
    // Without a material Blit copies.
    Graphics::Blit(source.get(), target.get());
    EXPECT_TRUE(ColorNear(PixelOf(*target, 0, 0), {1, 0.5f, 0, 1}));

    LogCapture capture;
    EXPECT_EQ(Resources::Load<Shader>("Shaders/Test/Nothing"), nullptr);
    EXPECT_TRUE(capture.Contains("'Shaders/Test/Nothing' not found"));
    EXPECT_EQ(Resources::Load<Shader>("../Shaders/Test/Veil"), nullptr);

    // Support is asked of the renderer in use: headless is SDL's software renderer.
    Shader::Register("Shaders/Test/GpuVeil", [] { return std::make_shared<GpuOnlyVeilShader>(); });
    auto gpuOnly = Resources::Load<Shader>("Shaders/Test/GpuVeil");
    ASSERT_TRUE(gpuOnly);
    EXPECT_FALSE(gpuOnly->isSupported());
}

TEST_F(RenderTest, TemporaryTexturesComeBackFromThePool) {
    auto a = RenderTexture::GetTemporary(64, 32);
    EXPECT_TRUE(a->Create());
    EXPECT_TRUE(a->IsCreated());
    Graphics::Blit(Texture::white().get(), a.get());
    EXPECT_TRUE(ColorNear(PixelOf(*a, 10, 10), Color::white()));
    a->DiscardContents();
    EXPECT_TRUE(ColorNear(PixelOf(*a, 10, 10), Color::clear()));
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(a);  // twice is harmless
    EXPECT_EQ(RenderTexture::pooledCount(), 1);
    EXPECT_EQ(RenderTexture::GetTemporary(64, 32), a);
    EXPECT_NE(RenderTexture::GetTemporary(64, 32), a);  // taken: a new one
    a->Release();
    EXPECT_FALSE(a->IsCreated());
}

TEST_F(RenderTest, TexturesAndSpritesLoadThroughResources) {
    auto picture = Texture::Solid(6, 4, Color::blue());
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(picture->ReadPixels(rgba));
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), 6, 4, 32, 24, SDL_PIXELFORMAT_ABGR8888);
    std::filesystem::create_directories(tempDir() / "Images");
    ASSERT_EQ(IMG_SavePNG(surface, (tempDir() / "Images" / "tile.png").string().c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(surface, (tempDir() / "Images" / "photo.jpg").string().c_str(), 90), 0);
    SDL_FreeSurface(surface);
    std::ofstream(tempDir() / "Images" / "tile.json") << R"({"border": [1, 1, 2, 1]})";
    std::ofstream(tempDir() / "Images" / "photo.json")
        << R"({"imageCenter": [0, 0, 0]})";  // card metadata
    Resources::SetRoot(tempDir());

    auto texture = Resources::Load<Texture>("Images/tile");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 6);
    EXPECT_EQ(texture->height(), 4);
    auto sprite = Resources::Load<Sprite>("Images/tile");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->border(), Vector4(1, 1, 2, 1));
    auto photo = Resources::Load<Sprite>("Images/photo");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->texture()->width(), 6);
    EXPECT_FALSE(photo->hasBorder());
    LogCapture capture;
    EXPECT_EQ(Resources::Load<Texture>("Images/none"), nullptr);
    EXPECT_TRUE(capture.Contains("not found"));
}

TEST_F(RenderTest, SlicedImageKeepsItsCorners) {
    // A 40 x 40 sprite: a red 10-pixel frame around a green centre, border 10 all round.
    std::vector<std::uint8_t> rgba(40 * 40 * 4);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            bool frame = x < 10 || y < 10 || x >= 30 || y >= 30;
            std::uint8_t* p = &rgba[static_cast<size_t>(y * 40 + x) * 4];
            p[0] = frame ? 255 : 0;
            p[1] = frame ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    auto texture = Texture::FromPixels(40, 40, rgba);
    texture->SetFilterMode(FilterMode::Point);
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Panel", canvas->transform(), {100, 100, 200, 100});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetSprite(Sprite::Create(texture, {0, 0, 40, 40}, {0.5f, 0.5f}, {10, 10, 10, 10}));
    image->SetType(Image::Type::Sliced);
    StepFrames(1);
    // Borders stay 10 units wide (one unit per sprite pixel); the centre stretches.
    EXPECT_TRUE(ColorNear(ScreenPixel(103, 150), Color::red()));
    EXPECT_TRUE(ColorNear(ScreenPixel(200, 195), Color::red()));
    EXPECT_TRUE(ColorNear(ScreenPixel(200, 150), Color::green()));
    EXPECT_TRUE(ColorNear(ScreenPixel(115, 150), Color::green()));
    image->SetType(Image::Type::Simple);  // stretched: the frame grows to 50 units wide
    StepFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(115, 150), Color::red()));
}

// A 2 x 2 picture with a colour per quarter; the uvRect (v up) chooses what the rectangle shows.
TEST_F(RenderTest, RawImageShowsItsUvRect) {
    const std::vector<std::uint8_t> rgba = {
        255, 0, 0,   255, 0,   255, 0,   255,  // top row: red, green
        0,   0, 255, 255, 255, 255, 255, 255,  // bottom row: blue, white
    };
    auto texture = Texture::FromPixels(2, 2, rgba);
    texture->SetFilterMode(FilterMode::Point);
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Picture", canvas->transform(), {100, 100, 200, 100});
    auto* image = rt->gameObject()->AddComponent<RawImage>();
    image->SetTexture(texture);
    struct Case {
        const char* what;
        Rect uv;
        Color left, right;  // at the rectangle's left and right quarter, half way up
    };
    const Case cases[] = {
        {"whole picture, bottom row at mid height", {0, 0, 1, 1}, Color::blue(), Color::white()},
        {"top half", {0, 0.5f, 1, 0.5f}, Color::red(), Color::green()},
        {"top-right quarter", {0.5f, 0.5f, 0.5f, 0.5f}, Color::green(), Color::green()},
        {"bottom-left quarter", {0, 0, 0.5f, 0.5f}, Color::blue(), Color::blue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image->SetUvRect(c.uv);
        StepFrames(1);
        // "Half way up" of the whole picture is its seam: look just below it there.
        const int y = c.uv == Rect{0, 0, 1, 1} ? 140 : 150;
        EXPECT_TRUE(ColorNear(ScreenPixel(150, y), c.left));
        EXPECT_TRUE(ColorNear(ScreenPixel(250, y), c.right));
    }
}

// Bounds of the bright pixels of the screen (y up); empty when there are none.
struct LitBox {
    int xMin = 1 << 20, yMin = 1 << 20, xMax = -1, yMax = -1;
    bool empty() const { return xMax < 0; }
};

TEST_F(RenderTest, TextAlignsInItsRectangleAndWrapsAtItsWidth) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Label", canvas->transform(), {100, 100, 400, 250});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetText("Їжак");
    text->SetFontSize(40);
    text->SetColor(Color::white());
    // Bright pixels in rows yFrom..yTo (all rows by default).
    auto litBox = [this](int yFrom = 0, int yTo = 1 << 20) {
        LitBox box;
        ScreenPixel(0, 0);  // reads the whole screen
        for (int y = std::max(0, yFrom); y < std::min(pixelsHeight, yTo + 1); ++y)
            for (int x = 0; x < pixelsWidth; ++x) {
                const std::uint8_t* p =
                    &pixels[(static_cast<size_t>(pixelsHeight - 1 - y) * pixelsWidth + x) * 4];
                if (p[1] < 128) continue;
                box.xMin = std::min(box.xMin, x);
                box.xMax = std::max(box.xMax, x);
                box.yMin = std::min(box.yMin, y);
                box.yMax = std::max(box.yMax, y);
            }
        return box;
    };
    // The rectangle spans x 100..500 and y 100..350; a glyph's bearing and the line's
    // ascent and descent leave a margin, never more than `near` pixels.
    const int near = 16;
    // Both ways a line is laid out: in a texture as wide as the rectangle (wrapping), and
    // in one as wide as the text (overflowing), which is then placed.
    for (HorizontalWrapMode mode : {HorizontalWrapMode::Wrap, HorizontalWrapMode::Overflow}) {
        text->SetHorizontalOverflow(mode);
        for (int a = 0; a < 9; ++a) {
            const auto anchor = static_cast<TextAnchor>(a);
            SCOPED_TRACE(fmt::format("{} anchor {}",
                                     mode == HorizontalWrapMode::Wrap ? "wrap" : "overflow", a));
            text->SetAlignment(anchor);
            StepFrames(1);
            const LitBox box = litBox();
            ASSERT_FALSE(box.empty());
            EXPECT_GE(box.xMin, 100);
            EXPECT_LT(box.xMax, 500);
            EXPECT_GE(box.yMin, 100);
            EXPECT_LT(box.yMax, 350);
            const int column = a % 3, row = a / 3;
            const float centreX = (box.xMin + box.xMax) / 2.f,
                        centreY = (box.yMin + box.yMax) / 2.f;
            if (column == 0) {
                EXPECT_LE(box.xMin - 100, near);
            }
            if (column == 1) {
                EXPECT_NEAR(centreX, 300, near);
            }
            if (column == 2) {
                EXPECT_LE(499 - box.xMax, near);
            }
            if (row == 0) {
                EXPECT_LE(349 - box.yMax, near);
            }
            if (row == 1) {
                EXPECT_NEAR(centreY, 225, near);
            }
            if (row == 2) {
                EXPECT_LE(box.yMin - 100, near);
            }
        }
    }

    // Lines of a block are aligned each on their own: the short last line sits centred
    // under the long first one.
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("Ґава Ґава\nЇ");
    for (HorizontalWrapMode mode : {HorizontalWrapMode::Wrap, HorizontalWrapMode::Overflow}) {
        SCOPED_TRACE(mode == HorizontalWrapMode::Wrap ? "wrap" : "overflow");
        text->SetHorizontalOverflow(mode);
        StepFrames(1);
        const LitBox block = litBox();
        ASSERT_FALSE(block.empty());
        const LitBox lastLine = litBox(block.yMin, block.yMin + 10);
        ASSERT_FALSE(lastLine.empty());
        EXPECT_LT(lastLine.xMax - lastLine.xMin, (block.xMax - block.xMin) / 3);
        EXPECT_NEAR((lastLine.xMin + lastLine.xMax) / 2.f, 300, near);
    }

    // A line longer than the rectangle wraps onto more lines within its width, unless
    // told to overflow.
    text->SetAlignment(TextAnchor::UpperLeft);
    text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    text->SetText("Ґава Ґава Ґава Ґава Ґава Ґава");
    text->SetFontSize(30);
    rt->SetSizeDelta({150, 250});
    StepFrames(1);
    const LitBox wrapped = litBox();
    EXPECT_LT(wrapped.xMax, 250);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    StepFrames(1);
    const LitBox overflowing = litBox();
    EXPECT_GT(overflowing.xMax, 400);
    // Six words, at most two to a 150-unit line: three lines or more.
    const int lineHeight = overflowing.yMax - overflowing.yMin;
    EXPECT_GT(wrapped.yMax - wrapped.yMin, 2 * lineHeight);

    // The colour tints the glyphs: red text has no bright green left, but red pixels.
    text->SetColor(Color::red());
    StepFrames(1);
    EXPECT_TRUE(litBox().empty());
    int red = 0;
    ScreenPixel(0, 0);  // reads the whole screen once
    for (int y = overflowing.yMin; y <= overflowing.yMax; ++y)
        for (int x = overflowing.xMin; x <= overflowing.xMax; ++x)
            if (pixels[(static_cast<size_t>(pixelsHeight - 1 - y) * pixelsWidth + x) * 4] > 128)
                ++red;
    EXPECT_GT(red, 100);
}

// A no-break space (U+00A0) looks like a space and is never a place to break a line: a
// one-letter word bound to the next word by one goes to the next line with it.
TEST_F(RenderTest, NoBreakSpaceDrawsAsASpaceAndKeepsItsWordsOnOneLine) {
    std::shared_ptr<Font> font = Font::Default();
    ASSERT_TRUE(font);
    auto width = [&](const std::string& text) {
        auto texture = font->Render(text, 40, FontStyle::Normal, 0, HorizontalAlign::Left);
        return texture ? texture->width() : -1;
    };
    const std::string nbsp = "\u00A0";
    EXPECT_EQ(width("і" + nbsp + "кіт"), width("і кіт"));

    // A label with room for "ласкаво і" and half of "кіт": the right end of its
    // first line's bright pixels.
    Canvas* canvas = MakeCanvas();
    const int wrap = (width("ласкаво і") + width("ласкаво і кіт")) / 2;
    ASSERT_LT(wrap, width("ласкаво і кіт"));
    RectTransform* rt = MakeRect("Label", canvas->transform(), {0, 0, float(wrap), 400});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetColor(Color::white());
    text->SetAlignment(TextAnchor::UpperLeft);
    text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    auto firstLineEnd = [&](const std::string& line) {
        text->SetText(line);
        StepFrames(1);
        ScreenPixel(0, 0);  // reads the whole screen
        int end = -1;
        const int top = 400 - font->LineHeight(40) + 8;  // inside the first line only
        for (int y = top; y < 400; ++y)
            for (int x = 0; x < pixelsWidth; ++x)
                if (pixels[(static_cast<size_t>(pixelsHeight - 1 - y) * pixelsWidth + x) * 4 + 1] >
                    128)
                    end = std::max(end, x);
        return end;
    };
    const int alone = firstLineEnd("ласкаво");
    const int withI = firstLineEnd("ласкаво і");
    ASSERT_GT(withI, alone + 5);
    EXPECT_EQ(firstLineEnd("ласкаво і кіт"), withI);             // a space breaks after і
    EXPECT_EQ(firstLineEnd("ласкаво і" + nbsp + "кіт"), alone);  // і goes along
}

TEST_F(RenderTest, CamerasDrawByDepthAndRenderOnceIntoTheirTarget) {
    auto makeCamera = [](const char* name, float depth, Color background) {
        auto* camera = GameObject::Create(name)->AddComponent<Camera>();
        camera->SetDepth(depth);
        camera->SetBackgroundColor(background);
        return camera;
    };
    Camera* front = makeCamera("Front", 1, Color::red());
    Camera* back = makeCamera("Back", 0, Color::blue());
    // Each camera shows its own canvas; the back one draws a full-screen green picture.
    Canvas* backCanvas = MakeCanvas("BackCanvas");
    backCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    backCanvas->SetWorldCamera(back);
    RectTransform* picture = MakeRect("Picture", backCanvas->transform(), {0, 0, 640, 480});
    picture->gameObject()->AddComponent<RawImage>()->SetColor(Color::green());
    StepFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(10, 10), Color::red()));  // depth 1 clears over depth 0
    front->SetClearFlags(CameraClearFlags::Nothing);
    StepFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(10, 10), Color::green()));
    front->SetEnabled(false);
    back->SetDepth(5);
    StepFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(10, 10), Color::green()));

    // One-off render of the (disabled) back camera into a texture.
    back->SetEnabled(false);
    auto snapshot = RenderTexture::GetTemporary(64, 48);
    back->SetTargetTexture(snapshot);
    picture->SetSizeDelta({320, 480});  // the left half of the screen
    back->Render();
    EXPECT_TRUE(ColorNear(PixelOf(*snapshot, 10, 10), Color::green()));
    EXPECT_TRUE(ColorNear(PixelOf(*snapshot, 50, 10), Color::blue()));
    StepFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(10, 10), Color::black()));  // no camera is enabled
}

TEST_F(RenderTest, OverlayCanvasesDrawBySortingOrderNotByCreation) {
    auto fill = [this](const char* name, int order, Color color) {
        Canvas* canvas = MakeCanvas(name, order);
        RectTransform* rt =
            MakeRect(std::string(name) + "Picture", canvas->transform(), {0, 0, 640, 480});
        rt->gameObject()->AddComponent<RawImage>()->SetColor(color);
        return canvas;
    };
    fill("Upper", 5, Color::red());
    fill("Middle", 0, Color::blue());
    Canvas* lower = fill("Lower", -5, Color::green());
    StepFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(320, 240), Color::red()));
    lower->SetSortingOrder(10);
    StepFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(320, 240), Color::green()));
}

// Inverts red and blue on its way to the destination.
class SwapEffect : public Behaviour, public IImageEffect {
public:
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        Graphics::TargetScope scope(destination, {1, 1});
        Graphics::DrawRect({0, 0, 1, 1}, source, {0, 0, 1, 1}, {1, 1, 1, 1}, BlendMode::Opaque);
        Graphics::DrawRect({0, 0, 0.5f, 1}, nullptr, {0, 0, 1, 1}, Color::yellow(),
                           BlendMode::Opaque);
    }
};

TEST_F(RenderTest, ImageEffectsSeeTheCamerasPicture) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::blue());
    camera->gameObject()->AddComponent<SwapEffect>();
    StepFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(10, 10), Color::yellow(), 3 / 255.f));
    EXPECT_TRUE(ColorNear(ScreenPixel(600, 10), Color::blue()));
}

TEST_F(RenderTest, TextRendersOnlyWhenItChanges) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Label", canvas->transform(), {0, 0, 300, 60});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetText("Їжак");
    text->SetFontSize(30);
    StepFrames(3);
    EXPECT_EQ(text->renderCount(), 1);
    text->SetColor(Color::red());  // a tint: no new rendering
    StepFrames(1);
    EXPECT_EQ(text->renderCount(), 1);
    text->SetText("Ґава");
    StepFrames(2);
    EXPECT_EQ(text->renderCount(), 2);
    text->SetResizeTextForBestFit(true);
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 200;
    StepFrames(2);
    EXPECT_GT(text->cachedFontSize(), 30);  // grows to fill the 60-unit height
    EXPECT_LE(text->cachedFontSize(), 60);
    const int renders = text->renderCount();
    StepFrames(2);
    EXPECT_EQ(text->renderCount(), renders);
}

// A best-fit text resized through many sizes (a window dragged wider) keeps only the sizes
// used last open, and the one it settles on still draws.
TEST_F(RenderTest, AFontKeepsOnlyTheSizesUsedLastOpen) {
    auto font = Font::Default();
    ASSERT_TRUE(font);
    for (int px = 10; px < 10 + 3 * Font::kMaxOpenSizes; ++px) ASSERT_TRUE(font->AtSize(px));
    EXPECT_EQ(font->openSizes(), Font::kMaxOpenSizes);
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Label", canvas->transform(), {0, 0, 300, 60});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetText("Їжак");
    text->SetResizeTextForBestFit(true);
    text->resizeTextMaxSize = 200;
    for (float width : {120.f, 300.f, 600.f, 200.f}) {
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
        StepFrames(1);
    }
    EXPECT_LE(font->openSizes(), Font::kMaxOpenSizes);
    EXPECT_GT(text->cachedFontSize(), 8);
    EXPECT_FALSE(ColorNear(ScreenPixel(100, 30), Color::black()) &&
                 ColorNear(ScreenPixel(60, 30), Color::black()) &&
                 ColorNear(ScreenPixel(140, 30), Color::black()))
        << "the text is drawn";
}

TEST_F(RenderTest, CircleDrawsARingAndIsHitOnlyOnIt) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Circle", canvas->transform(), {100, 100, 200, 200});
    auto* circle = rt->gameObject()->AddComponent<UICircle>();
    circle->SetColor(Color::white());
    circle->thickness = 20;
    StepFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(200, 290), Color::white()));  // on the ring
    EXPECT_TRUE(ColorNear(ScreenPixel(200, 200), Color::black()));  // the hole
    EXPECT_TRUE(ColorNear(ScreenPixel(105, 105), Color::black()));  // the rectangle's corner
    EXPECT_EQ(EventSystem::current()->RaycastAll(Vector2(200, 290)).size(), 1u);
    EXPECT_TRUE(EventSystem::current()->RaycastAll(Vector2(200, 200)).empty());
    circle->thickness = 0;
    circle->fillPercent = 0.5f;  // the right half, clockwise from the top
    StepFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(250, 200), Color::white()));
    EXPECT_TRUE(ColorNear(ScreenPixel(150, 200), Color::black()));
}

TEST_F(RenderTest, AMissingFontIsReportedOnceNotEveryFrame) {
    Font::SetDefaultSearchPath(tempDir() / "Fonts");
    Font::SetSystemFontFile(tempDir() / "none.ttf");
    Resources::SetRoot(tempDir());
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Label", canvas->transform(), {100, 100, 400, 250});
    rt->gameObject()->AddComponent<Text>()->SetText("Їжак");
    LogCapture log;
    StepFrames(10);
    EXPECT_EQ(log.Count("no default font"), 1);
    Font::SetSystemFontFile({});
    Font::SetDefaultSearchPath({});
}

TEST(SpriteMetadataTest, ABorderOutOfFloatRangeIsRefusedWithAWarning) {
    EXPECT_EQ(SpriteMetadata::ParseBorder(R"({"border": [1, 2, 3.5, -4]})", "a"),
              Vector4(1, 2, 3.5f, 0));
    for (const char* text :
         {R"({"border": [1, 1, 1e39, 1]})", R"({"border": [-1e300, 1, 1, 1]})"}) {
        LogCapture log;
        EXPECT_EQ(SpriteMetadata::ParseBorder(text, "tile.json"), Vector4(0, 0, 0, 0)) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "tile.json")) << text;
    }
}

}  // namespace
}  // namespace engine::testing
