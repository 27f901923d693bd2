// Headless screenshots: what the screen shows is written as a PNG; its pixels show an
// image at its rectangle and a text that is not empty.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Time.h"
#include "engine/render/HeadlessTest.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

// Both tests follow a screenshot from request to outcome: a request names a file and a frame
// number, stepping frames carries it out, and separate flags tell whether it was taken and whether
// it succeeded. The first test loads the file back and samples it through PixelOf in the scene's
// own y-up coordinates; the second needs only the flags.
class ScreenshotTest : public HeadlessTest {};

Color PixelOf(SDL_Surface* s, int x, int yUp) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    // Surface rows run from the top: at a height of 480, yUp 100 is row 379. Nothing checks
    // bounds, so callers must stay inside the surface.
    int y = s->h - 1 - yUp;
    auto* p = static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch +
              static_cast<size_t>(x) * s->format->BytesPerPixel;
    // Starts at zero because a 3-byte pixel fills only part of it.
    Uint32 value = 0;
    std::memcpy(&value, p, s->format->BytesPerPixel);
    SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

TEST_F(ScreenshotTest, PngShowsTheImageAtItsRectangleAndTheText) {
    Canvas* canvas = MakeCanvas();
    RectTransform* picture = MakeRect("Picture", canvas->transform(), {100, 100, 200, 100});
    picture->gameObject()->AddComponent<RawImage>()->SetTexture(Texture::Solid(8, 8, Color::red()));
    RectTransform* label = MakeRect("Label", canvas->transform(), {320, 280, 300, 160});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetText("Ґанок Єва Іра Їжак");
    text->SetFontSize(40);
    text->SetColor(Color::white());
    text->SetAlignment(TextAnchor::MiddleCenter);

    const auto file = tempDir() / "shot.png";
    // Two frames ahead, so the first step must leave the request pending and the second must
    // complete it.
    render().RequestScreenshot(file, Time::frameCount() + 2, false);
    StepFrames(1);
    EXPECT_FALSE(render().screenshotTaken());
    StepFrames(1);
    ASSERT_TRUE(render().screenshotTaken());
    ASSERT_TRUE(render().screenshotSucceeded());

    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, screenWidth);
    EXPECT_EQ(shot->h, screenHeight);
    // The picture covers exactly its rectangle (y up from the bottom edge).
    EXPECT_TRUE(ColorNear(PixelOf(shot, 100, 100), Color::red()));
    // The last pixel inside: 100 + 200 - 1 = 299 across, 100 + 100 - 1 = 199 up.
    EXPECT_TRUE(ColorNear(PixelOf(shot, 299, 199), Color::red()));
    EXPECT_TRUE(ColorNear(PixelOf(shot, 200, 150), Color::red()));
    EXPECT_TRUE(ColorNear(PixelOf(shot, 99, 150), Color::black()));
    EXPECT_TRUE(ColorNear(PixelOf(shot, 300, 150), Color::black()));
    EXPECT_TRUE(ColorNear(PixelOf(shot, 200, 201), Color::black()));
    // The text put light pixels into its rectangle, and nothing outside it.
    int lit = 0, litOutside = 0;
    for (int y = 0; y < shot->h; ++y)
        for (int x = 0; x < shot->w; ++x) {
            bool inLabel = x >= 320 && x < 620 && y >= 280 && y < 440;
            // Green tells the white text from the red picture, which would otherwise count as lit
            // outside the label.
            bool bright = PixelOf(shot, x, y).g > 0.5f;
            if (inLabel && bright) ++lit;
            if (!inLabel && bright) ++litOutside;
        }
    EXPECT_GT(lit, 500);
    EXPECT_EQ(litOutside, 0);
    SDL_FreeSurface(shot);
}

TEST_F(ScreenshotTest, UnwritablePathFailsWithoutTakingTheRunDown) {
    MakeCanvas();
    render().RequestScreenshot(tempDir() / "missing-folder" / "shot.png", 0, true);
    StepFrames(1);
    // Taken is set even when writing fails, so it alone does not prove a file exists.
    EXPECT_TRUE(render().screenshotTaken());
    EXPECT_FALSE(render().screenshotSucceeded());
}

}  // namespace
}  // namespace engine::testing
