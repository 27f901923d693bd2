// Big textured triangles on SDL's software renderer: they are drawn in smaller pieces (its
// rasteriser crashes on large ones), and the pieces make the same picture as one triangle.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessTest.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine::testing {
namespace {

// A smooth two-colour gradient with a bright frame, so a shifted or missing piece shows.
std::shared_ptr<Texture> Gradient(int size) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            const bool frame = x < size / 16 || y < size / 16;
            p[0] = frame ? 255 : static_cast<std::uint8_t>(255 * x / size);
            p[1] = frame ? 255 : static_cast<std::uint8_t>(255 * y / size);
            p[2] = 96;
            p[3] = 255;
        }
    return Texture::FromPixels(size, size, rgba);
}

// Corners of a w x h rectangle turned by `degrees` about `centre` (bottom-left first,
// clockwise, as DrawQuad takes them).
std::array<Vector2, 4> Turned(Vector2 centre, float w, float h, float degrees) {
    const float a = degrees * 3.14159265f / 180.f, c = std::cos(a), s = std::sin(a);
    std::array<Vector2, 4> q{Vector2{-w / 2, -h / 2}, Vector2{-w / 2, h / 2}, Vector2{w / 2, h / 2},
                             Vector2{w / 2, -h / 2}};
    for (Vector2& p : q) p = centre + Vector2{p.x * c - p.y * s, p.x * s + p.y * c};
    return q;
}

std::vector<std::uint8_t> Pixels(RenderTexture* target) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(Graphics::ReadPixels(target, rgba, w, h));
    return rgba;
}

bool Near(const std::uint8_t* p, Color c) {
    auto near = [](std::uint8_t v, float e) { return std::abs(v - e * 255.f) <= 3.f; };
    return near(p[0], c.r) && near(p[1], c.g) && near(p[2], c.b);
}

constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};

class SoftwareGeometryTest : public HeadlessTest {
protected:
    SoftwareGeometryTest() {
        screenWidth = 1280;
        screenHeight = 720;
    }

    // Draws big turned pictures and page curls; true when the pictures came out.
    bool DrawLargeGeometry() {
        bool drawn = true;
        const Color lilac{0.75f, 0.5f, 1, 1};
        auto big = Texture::Solid(1024, 1024, lilac);
        // A turned picture into a render texture smaller than itself.
        auto target = RenderTexture::GetTemporary(640, 480);
        {
            Graphics::TargetScope scope(target.get(), {640, 480});
            Graphics::Clear(Color::black());
            Graphics::DrawQuad(big.get(), Turned({320, 240}, 1000, 700, 10), {0, 0, 1, 1},
                               Color::white());
        }
        const auto rgba = Pixels(target.get());
        drawn &= Near(&rgba[(240 * 640 + 320) * 4], lilac);
        // A turned mesh on the screen.
        const auto q = Turned({640, 360}, 1100, 800, 30);
        const std::array<Vertex, 4> mesh{{{q[0], Color::white(), {0, 0}},
                                          {q[1], Color::white(), {0, 1}},
                                          {q[2], Color::white(), {1, 1}},
                                          {q[3], Color::white(), {1, 0}}}};
        Graphics::Clear(Color::black());
        Graphics::DrawMesh(big.get(), mesh, kQuad);
        drawn &= ColorNear(ScreenPixel(640, 360), lilac, 3 / 255.f);
        // Full-HD page curls: the flap is a mirrored, screen-high quad.
        auto first = RenderTexture::GetTemporary(1920, 1080);
        auto second = RenderTexture::GetTemporary(1920, 1080);
        auto result = RenderTexture::GetTemporary(1920, 1080);
        Material curl(Resources::Load<Shader>("Shaders/TransitionPageCurl"));
        curl.SetTexture("_SecondTex", second);
        for (float progress : {0.3f, 0.5f, 0.7f}) {
            curl.SetFloat("_Progress", progress);
            Graphics::Blit(first.get(), result.get(), &curl);
        }
        return drawn;
    }
};

TEST_F(SoftwareGeometryTest, LargeRotatedQuadsMeshesAndPageCurlsDrawWithoutCrashing) {
    ASSERT_FALSE(RenderBackend::Current()->caps().accelerated);
    // Drawn in a child process: a crash inside SDL then fails this test, not the suite.
    // _exit skips the exit-time leak checks of the forked copy.
    EXPECT_EXIT(_exit(DrawLargeGeometry() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(SoftwareGeometryTest, SubdividedTrianglesMakeTheSamePicture) {
    auto texture = Gradient(64);
    auto target = RenderTexture::GetTemporary(640, 480);
    auto draw = [&](float limit) {
        Graphics::SetSoftwareTriangleLimit(limit);
        Graphics::ResetStats();
        Graphics::TargetScope scope(target.get(), {640, 480});
        Graphics::Clear({0.2f, 0.3f, 0.4f, 1});
        // Translucent, so a seam drawn twice or left out shows against the background.
        Graphics::DrawQuad(texture.get(), Turned({320, 240}, 520, 360, 23),
                           {0.1f, 0.2f, 0.8f, 0.7f}, {1, 0.9f, 0.8f, 0.8f});
        const auto q = Turned({300, 250}, 300, 200, -40);
        const std::array<Vertex, 4> mesh{{{q[0], {1, 0, 0, 0.6f}, {0, 0}},
                                          {q[1], {0, 1, 0, 0.9f}, {0, 1}},
                                          {q[2], {0, 0, 1, 1}, {1, 1}},
                                          {q[3], {1, 1, 1, 0.5f}, {1, 0}}}};
        Graphics::DrawMesh(texture.get(), mesh, kQuad);
        return Pixels(target.get());
    };
    const auto whole = draw(0);
    EXPECT_EQ(Graphics::triangles(), 4);
    const auto pieces = draw(40);
    EXPECT_GT(Graphics::triangles(), 100);
    ASSERT_EQ(whole.size(), pieces.size());
    // SDL's rasteriser puts every corner on whole pixels and texels, so pieces differ from
    // the whole triangle by a texel step inside and by a pixel along the outlines; a seam
    // or a misplaced piece would differ far more.
    long total = 0;
    int offByMoreThanATexel = 0;
    for (size_t i = 0; i < whole.size(); i += 4) {
        int d = 0;
        for (size_t k = 0; k < 3; ++k) {
            d = std::max(d, std::abs(whole[i + k] - pieces[i + k]));
            total += std::abs(whole[i + k] - pieces[i + k]);
        }
        offByMoreThanATexel += d > 16 ? 1 : 0;
    }
    const int outlines = 2 * (520 + 360) + 2 * (300 + 200);
    EXPECT_LT(offByMoreThanATexel, outlines);
    EXPECT_LT(static_cast<double>(total) / (whole.size() / 4 * 3), 1.0);
}

// A wall seen at an angle: the near edge 300 px high, the far one a third of that (three
// times as deep). Its four colour bands must be spaced as on the wall (the middle seam at
// three quarters of the width, not at half), its outline must follow the two slanted edges,
// and nothing around it may change.
TEST_F(SoftwareGeometryTest, AnUprightQuadInPerspectiveSpacesItsColumnsLikeTheWallItShows) {
    const std::array<Color, 4> bands{Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1},
                                     Color{1, 1, 0, 1}};
    std::vector<std::uint8_t> rgba(256 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) {
            const Color c = bands[static_cast<size_t>(x / 64)];
            std::uint8_t* p = &rgba[(static_cast<size_t>(y) * 256 + x) * 4];
            p[0] = static_cast<std::uint8_t>(c.r * 255);
            p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255);
            p[3] = 255;
        }
    auto wall = Texture::FromPixels(256, 64, rgba);
    Graphics::Clear(Color::black());
    Graphics::DrawUprightQuad(wall.get(), {100, 100, 400, 0, 1}, {500, 200, 300, 1, 3});
    // Columns: u = 1/2 at x = 400; u = 1/4 and 3/4 where (x - 100) / 400 is 1/2 and 9/10.
    const std::array<std::pair<int, Color>, 6> columns{{{110, bands[0]},
                                                        {290, bands[0]},
                                                        {310, bands[1]},
                                                        {390, bands[1]},
                                                        {410, bands[2]},
                                                        {480, bands[3]}}};
    for (const auto& [x, colour] : columns)
        EXPECT_TRUE(ColorNear(ScreenPixel(x, 250), colour)) << x;
    // The outline at x = 300: from y = 150 to 350.
    EXPECT_TRUE(ColorNear(ScreenPixel(300, 345), bands[1]));
    EXPECT_TRUE(ColorNear(ScreenPixel(300, 155), bands[1]));
    for (const auto& [x, y] : std::array<std::pair<int, int>, 6>{
             {{300, 356}, {300, 144}, {95, 250}, {505, 250}, {480, 312}, {120, 410}}})
        EXPECT_TRUE(ColorNear(ScreenPixel(x, y), Color::black())) << x << "," << y;
}

}  // namespace
}  // namespace engine::testing
