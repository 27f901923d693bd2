// Cheap drawing on SDL's software renderer makes the same pictures as the plain paths:
// copies kept at the drawn size and colour, a clear skipped under an opaque full-screen
// picture, crossfades of opaque pictures, fades kept in a render texture and mixed at the
// size they are shown, turned rectangles as rotated copies, sliced
// images put together before they are turned, and big triangles split only where the
// rasteriser would overflow.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/render/DeferredFade.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessTest.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScaledCopyCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace engine::testing {
namespace {

// A picture with detail everywhere (so a shifted or stretched copy shows), alpha as given.
std::shared_ptr<Texture> Pattern(int w, int h, std::uint8_t alpha = 255) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 255 / w);
            p[1] = static_cast<std::uint8_t>(y * 255 / h);
            p[2] = ((x / 4 + y / 4) % 2) ? 200 : 40;
            p[3] = alpha;
        }
    return Texture::FromPixels(w, h, rgba);
}

std::vector<std::uint8_t> Read(RenderTexture* target) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(Graphics::ReadPixels(target, rgba, w, h));
    return rgba;
}

// Largest channel difference and the mean one.
std::pair<int, double> Difference(const std::vector<std::uint8_t>& a,
                                  const std::vector<std::uint8_t>& b) {
    EXPECT_EQ(a.size(), b.size());
    int most = 0;
    double total = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        const int d = std::abs(a[i] - b[i]);
        most = std::max(most, d);
        total += d;
    }
    return {most, a.empty() ? 0 : total / static_cast<double>(a.size())};
}

std::array<Vector2, 4> Turned(Vector2 centre, float w, float h, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    std::array<Vector2, 4> q{Vector2{-w / 2, -h / 2}, Vector2{-w / 2, h / 2}, Vector2{w / 2, h / 2},
                             Vector2{w / 2, -h / 2}};
    for (Vector2& p : q) p = centre + Vector2{p.x * c - p.y * s, p.x * s + p.y * c};
    return q;
}

class SoftwareDrawingTest : public HeadlessTest {
protected:
    // Draws `draw` into a fresh 320 x 240 target over a grey clear; its pixels.
    template <class Draw>
    std::vector<std::uint8_t> Picture(Draw&& draw) {
        auto target = std::make_shared<RenderTexture>(320, 240);
        {
            Graphics::TargetScope scope(target.get(), {320, 240});
            Graphics::Clear({0.3f, 0.3f, 0.3f, 1});
            draw();
        }
        return Read(target.get());
    }
};

TEST_F(SoftwareDrawingTest, ScaledAndTintedPicturesAreDrawnFromACopyMadeTheSecondFrame) {
    auto picture = Pattern(64, 48, 180);
    const Color tint{1, 0.6f, 0.4f, 0.9f};
    auto draw = [&] { Graphics::DrawRect({10, 20, 250, 190}, picture.get(), {0, 0, 1, 1}, tint); };
    const auto stretched = Picture(draw);  // first frame: stretched as it is
    EXPECT_EQ(ScaledCopyCache::count(), 0);
    ScaledCopyCache::BeginFrame();
    const auto fromCopy = Picture(draw);  // drawn again the next frame: a copy is kept
    EXPECT_EQ(ScaledCopyCache::count(), 1);
    const auto [most, mean] = Difference(stretched, fromCopy);
    EXPECT_LE(most, 3);
    EXPECT_LT(mean, 0.5);
    // New pixels drop the copy: the picture is stretched afresh.
    picture->MarkChanged(false);
    ScaledCopyCache::BeginFrame();
    Picture(draw);
    EXPECT_EQ(ScaledCopyCache::count(), 0);
    // Copies nobody draws go after a while.
    Picture(draw);
    ScaledCopyCache::BeginFrame();
    Picture(draw);
    EXPECT_EQ(ScaledCopyCache::count(), 1);
    // A picture drawn at other sizes keeps the copies of its last two (a page's picture on
    // the screen and in a transition's snapshot), not those of every step of a zoom.
    for (float w : {200.f, 160.f}) {
        auto smaller = [&] {
            Graphics::DrawRect({10, 20, w, w * 0.75f}, picture.get(), {0, 0, 1, 1}, tint);
        };
        ScaledCopyCache::BeginFrame();
        Picture(smaller);
        ScaledCopyCache::BeginFrame();
        Picture(smaller);
    }
    EXPECT_EQ(ScaledCopyCache::count(), 2);
    EXPECT_EQ(ScaledCopyCache::bytes(), (200u * 150u + 160u * 120u) * 4u);
    for (int i = 0; i <= ScaledCopyCache::kKeepFrames; ++i) ScaledCopyCache::BeginFrame();
    EXPECT_EQ(ScaledCopyCache::count(), 0);
}

// A picture reaching past the target's edges (a card picture covering the screen): its
// copy is made on the first draw, a picture that changes every frame (a melting frost) is
// stretched again into that same copy, and the copy is smooth again once it holds still.
TEST_F(SoftwareDrawingTest, AnOverhangingPictureIsCopiedAtOnceAndAChangingOneReusesItsCopy) {
    auto source = std::make_shared<RenderTexture>(64, 48);
    auto pattern = Pattern(64, 48);
    auto fill = [&](Texture* picture, Color c) {
        Graphics::TargetScope scope(source.get(), {1, 1});
        Graphics::DrawRect({0, 0, 1, 1}, picture, {0, 0, 1, 1}, c, BlendMode::Opaque);
    };
    // Over the edges of the 640 x 480 screen.
    auto draw = [&](Texture* picture) {
        {
            Graphics::TargetScope screen(nullptr, {640, 480});
            Graphics::DrawRect({-80, -60, 800, 600}, picture, {0, 0, 1, 1}, Color::white());
        }
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(Graphics::ReadPixels(nullptr, rgba, w, h));
        return rgba;
    };
    auto centre = [](const std::vector<std::uint8_t>& p) { return &p[(240 * 640 + 320) * 4]; };
    // The first draw of a picture: copied at once, roughly; smooth the next frame.
    const auto once = draw(pattern.get());
    EXPECT_EQ(ScaledCopyCache::count(), 1);
    EXPECT_TRUE(ScaledCopyCache::SmoothingPending());
    ScaledCopyCache::BeginFrame();
    const auto smooth = draw(pattern.get());
    EXPECT_FALSE(ScaledCopyCache::SmoothingPending());
    EXPECT_GT(Difference(once, smooth).second, 1.0);
    // A copy nobody draws any more keeps nothing waiting.
    ScaledCopyCache::BeginFrame();
    fill(nullptr, {1, 0, 0, 1});
    draw(source.get());
    ScaledCopyCache::BeginFrame();
    EXPECT_FALSE(ScaledCopyCache::SmoothingPending());
    EXPECT_EQ(ScaledCopyCache::count(), 2);
    for (Color c : {Color{0, 1, 0, 1}, Color{0, 0, 1, 1}}) {
        ScaledCopyCache::BeginFrame();
        fill(nullptr, c);
        const auto shown = draw(source.get());
        EXPECT_EQ(ScaledCopyCache::count(), 2);
        EXPECT_EQ(ScaledCopyCache::bytes(), 2u * 800u * 600u * 4u);
        EXPECT_NEAR(centre(shown)[1], c.g * 255, 2);
        EXPECT_NEAR(centre(shown)[2], c.b * 255, 2);
    }
    ScaledCopyCache::BeginFrame();
    fill(pattern.get(), Color::white());
    const auto rough = draw(source.get());
    ScaledCopyCache::BeginFrame();
    const auto still = draw(source.get());
    EXPECT_GT(Difference(rough, smooth).second, 1.0) << "changing: the nearest texel";
    EXPECT_LE(Difference(still, smooth).first, 3) << "holding still: smooth";
    // Drawn into a render texture (a page's snapshot in a transition) a rough copy stays
    // rough, and nothing waits for it (on the screen it is made smooth, as above).
    auto snapshot = [&](Texture* picture) {
        return Picture([&] {
            Graphics::DrawRect({-40, -30, 400, 300}, picture, {0, 0, 1, 1}, Color::white());
        });
    };
    auto other = Pattern(48, 64);
    ScaledCopyCache::Clear();
    const auto first = snapshot(other.get());
    for (int frame = 0; frame < 2; ++frame) {
        ScaledCopyCache::BeginFrame();
        EXPECT_EQ(Difference(snapshot(other.get()), first).first, 0) << "still rough";
        EXPECT_FALSE(ScaledCopyCache::SmoothingPending());
    }
}

// A big copy nobody draws any more is kept aside for the next copy of its size (a page
// turn makes them again and again); small ones are not.
TEST_F(SoftwareDrawingTest, ABigCopyLeftUnusedServesTheNextCopyOfItsSize) {
    auto first = Pattern(64, 48), second = Pattern(48, 64), icon = Pattern(32, 32);
    const Rect big{-100, -80, 600, 450}, small{10, 10, 100, 75};
    for (int frame = 0; frame < 2; ++frame) {
        Picture([&] { Graphics::DrawRect(big, first.get(), {0, 0, 1, 1}, Color::white()); });
        Picture([&] { Graphics::DrawRect(small, icon.get(), {0, 0, 1, 1}, Color::white()); });
        ScaledCopyCache::BeginFrame();
    }
    EXPECT_EQ(ScaledCopyCache::count(), 2);
    for (int i = 0; i <= ScaledCopyCache::kKeepFrames; ++i) ScaledCopyCache::BeginFrame();
    EXPECT_EQ(ScaledCopyCache::count(), 0);
    EXPECT_EQ(ScaledCopyCache::spareBytes(), 600u * 450u * 4u);
    const auto drawn = Picture([&] {
        Graphics::DrawRect(big, second.get(), {0, 0, 1, 1}, Color::white());
    });
    EXPECT_EQ(ScaledCopyCache::count(), 1);
    EXPECT_EQ(ScaledCopyCache::spareBytes(), 0u);
    // The reused copy shows the new picture, not the old one.
    ScaledCopyCache::Clear();
    const auto fresh = Picture([&] {
        Graphics::DrawRect(big, second.get(), {0, 0, 1, 1}, Color::white());
    });
    EXPECT_EQ(Difference(drawn, fresh).first, 0);
    EXPECT_EQ(ScaledCopyCache::maxBytes(), ScaledCopyCache::kMinBytes);  // a small screen
}

TEST_F(SoftwareDrawingTest, AClearUnderAnOpaqueFullScreenPictureIsSkipped) {
    auto opaque = Pattern(32, 32);
    auto translucent = Pattern(32, 32, 128);
    ASSERT_TRUE(opaque->opaque());
    ASSERT_FALSE(translucent->opaque());
    // A camera drawing on the screen inside the frame's scope takes the frame's clear along.
    for (auto* texture : {opaque.get(), translucent.get()}) {
        Graphics::ResetStats();
        Graphics::TargetScope frame(nullptr, {640, 480});
        Graphics::Clear(Color::black());
        Graphics::TargetScope camera(nullptr, {640, 480});
        Graphics::DrawRect({-5, -5, 650, 490}, texture, {0, 0, 1, 1}, Color::white());
        EXPECT_EQ(Graphics::drawCalls(), texture->opaque() ? 1 : 2);
    }
    for (auto* texture : {opaque.get(), translucent.get()}) {
        SCOPED_TRACE(texture->opaque() ? "opaque" : "translucent");
        Graphics::ResetStats();
        const auto drawn = Picture([&] {
            Graphics::DrawRect({-5, -5, 330, 250}, texture, {0, 0, 1, 1}, Color::white());
        });
        EXPECT_EQ(Graphics::drawCalls(), texture->opaque() ? 1 : 2);
        // Translucent, the grey shows through; opaque, the picture alone.
        const std::uint8_t* p = &drawn[(120 * 320 + 160) * 4];
        const std::uint8_t* corner = &drawn[0];
        if (texture->opaque()) {
            EXPECT_EQ(p[3], 255);
            EXPECT_LT(corner[0], 10);  // the pattern's dark corner, not the grey
        } else {
            EXPECT_NEAR(corner[0], 0.3f * 255 * 0.5f, 3);
        }
    }
}

TEST_F(SoftwareDrawingTest, AnOpaquePictureFadedOverAnOpaqueOneMixesLikeABlend) {
    auto under = Pattern(160, 120);
    auto over = Texture::Solid(160, 120, {0.9f, 0.1f, 0.5f, 1});
    auto target = std::make_shared<RenderTexture>(160, 120);
    {
        Graphics::TargetScope scope(target.get(), {1, 1});
        Graphics::DrawRect({0, 0, 1, 1}, under.get(), {0, 0, 1, 1}, Color::white(),
                           BlendMode::Opaque);
        Graphics::DrawRect({0, 0, 1, 1}, over.get(), {0, 0, 1, 1}, {1, 1, 1, 0.3f});
    }
    EXPECT_TRUE(target->opaque());
    std::vector<std::uint8_t> base, mixed = Read(target.get());
    ASSERT_TRUE(under->ReadPixels(base));
    const std::uint8_t top[3] = {230, 26, 128};
    ASSERT_EQ(base.size(), mixed.size());
    int off = 0;
    for (size_t i = 0; i < base.size(); i += 4)
        for (size_t k = 0; k < 3; ++k)
            if (std::abs(mixed[i + k] - (base[i + k] * 0.7f + top[k] * 0.3f)) > 2.5f) ++off;
    EXPECT_EQ(off, 0);
}

// A render texture holding a picture with another faded over it (a frosted card picture)
// keeps the two and mixes them where it is shown; everything that needs its pixels gets
// the same ones as if they had been drawn at once.
TEST_F(SoftwareDrawingTest, AFadeKeptInARenderTextureLooksDrawnAndIsMixedWhereItIsShown) {
    auto under = Pattern(64, 48);
    auto over = std::make_shared<RenderTexture>(64, 48);
    auto target = std::make_shared<RenderTexture>(64, 48);
    const Rect full{0, 0, 1, 1};
    auto fillOver = [&](Color c) {
        Graphics::TargetScope scope(over.get(), {1, 1});
        Graphics::DrawRect(full, nullptr, full, c, BlendMode::Opaque);
    };
    auto fade = [&](float alpha) {  // what the frost effect draws
        target->DiscardContents();
        Graphics::TargetScope scope(target.get(), {1, 1});
        Graphics::DrawRect(full, under.get(), full, Color::white(), BlendMode::Opaque);
        Graphics::DrawRect(full, over.get(), full, {1, 1, 1, alpha});
    };
    // Overhanging the 640 x 480 screen, as a card picture covers it.
    auto show = [&] {
        {
            Graphics::TargetScope screen(nullptr, {640, 480});
            Graphics::Clear(Color::black());
            Graphics::DrawRect({-40, -30, 720, 540}, target.get(), full, Color::white());
        }
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(Graphics::ReadPixels(nullptr, rgba, w, h));
        return rgba;
    };
    auto next = [] {
        ScaledCopyCache::BeginFrame();
        DeferredFade::BeginFrame();
    };
    fillOver({0.9f, 0.1f, 0.5f, 1});
    fade(0.3f);
    EXPECT_TRUE(DeferredFade::Pending(*target));
    EXPECT_TRUE(target->opaque());
    const auto kept = show();
    EXPECT_TRUE(DeferredFade::Pending(*target)) << "shown from the copies, not made";
    EXPECT_EQ(DeferredFade::bytes(), 3u * 720u * 540u * 4u);  // both pictures and the mix
    // The same fade drawn at once and stretched (smooth from the second frame).
    next();
    fade(0.3f);
    std::vector<std::uint8_t> made;
    ASSERT_TRUE(target->ReadPixels(made));
    EXPECT_FALSE(DeferredFade::Pending(*target));
    show();
    next();
    EXPECT_LE(Difference(kept, show()).first, 3);
    // A fade that moves is mixed again into the same copies.
    for (float alpha : {0.5f, 0.8f}) {
        next();
        fade(alpha);
        const auto moved = show();
        EXPECT_EQ(DeferredFade::bytes(), 3u * 720u * 540u * 4u);
        const std::uint8_t* p = &moved[(240 * 640 + 320) * 4];
        std::vector<std::uint8_t> picture;
        ASSERT_TRUE(under->ReadPixels(picture));
        const std::uint8_t* q = &picture[(24 * 64 + 32) * 4];
        EXPECT_NEAR(p[1], q[1] * (1 - alpha) + 26 * alpha, 4);
    }
    // Whatever reads it, draws into it, or changes or drops a picture it keeps, sees the
    // pixels of the fade as it was drawn.
    auto mixOf = [&](float alpha) {
        std::vector<std::uint8_t> rgba;
        EXPECT_TRUE(target->ReadPixels(rgba));
        std::vector<std::uint8_t> picture;
        EXPECT_TRUE(under->ReadPixels(picture));
        int off = 0;
        const std::uint8_t top[3] = {230, 26, 128};
        for (size_t i = 0; i < rgba.size(); i += 4)
            for (size_t k = 0; k < 3; ++k)
                if (std::abs(rgba[i + k] - (picture[i + k] * (1 - alpha) + top[k] * alpha)) > 2.5f)
                    ++off;
        return off;
    };
    fade(0.4f);
    fillOver({0, 0, 0, 1});  // the fade keeps the colour it was drawn with
    fillOver({0.9f, 0.1f, 0.5f, 1});
    EXPECT_FALSE(DeferredFade::Pending(*target));
    EXPECT_EQ(mixOf(0.4f), 0);
    for (bool sameScope : {false, true}) {
        SCOPED_TRACE(sameScope ? "drawn over the fade at once" : "drawn over it later");
        target->DiscardContents();
        Graphics::TargetScope scope(target.get(), {1, 1});
        Graphics::DrawRect(full, under.get(), full, Color::white(), BlendMode::Opaque);
        Graphics::DrawRect(full, over.get(), full, {1, 1, 1, 0.6f});
        std::optional<Graphics::TargetScope> later;
        if (!sameScope) later.emplace(target.get(), Vector2{1, 1});
        Graphics::DrawRect({0, 0, 0.125f, 1.f / 6}, nullptr, full, {0, 0, 1, 1}, BlendMode::Opaque);
        later.reset();
        EXPECT_EQ(mixOf(0.6f), 3 * 8 * 8) << "the square over the fade, nothing else changed";
    }
    fade(0.2f);
    over.reset();
    EXPECT_EQ(mixOf(0.2f), 0);
}

TEST_F(SoftwareDrawingTest, ATurnedRectangleLooksLikeItsTriangles) {
    auto picture = Pattern(100, 80, 220);
    const auto corners = Turned({160, 120}, 150, 110, 17);
    const auto turned = Picture([&] {
        Graphics::DrawQuad(picture.get(), corners, {0, 0, 1, 1}, {1, 0.8f, 0.9f, 1});
    });
    const auto triangles = Picture([&] {
        std::array<Vertex, 4> mesh;
        const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int i = 0; i < 4; ++i) mesh[i] = {corners[i], {1, 0.8f, 0.9f, 1}, uv[i]};
        static constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
        Graphics::DrawMesh(picture.get(), mesh, kQuad);
    });
    // Both sample the nearest texel; they differ by a texel here and there and along the
    // outline, never by a shifted or missing picture.
    const auto [most, mean] = Difference(turned, triangles);
    EXPECT_LT(mean, 2.0);
    (void)most;
}

TEST_F(SoftwareDrawingTest, TurnedSlicedImagesShowNoSeams) {
    // Letter-tile sized: a 128-pixel opaque sprite with 32-pixel borders on 75-unit tiles,
    // so every piece is scaled; turned, nothing behind may show between the pieces.
    const Color fill{1.0f, 0.85f, 0.4f, 1};
    auto texture = Texture::Solid(128, 128, fill);
    Canvas* canvas = MakeCanvas();
    const float angles[] = {3, 10, 17, 24};
    for (int i = 0; i < 4; ++i) {
        RectTransform* rt = MakeRect("Tile", canvas->transform(), {60.f + i * 140.f, 200, 75, 75});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetLocalEulerAngles({0, 0, angles[i]});
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->SetSprite(Sprite::Create(texture, {0, 0, 128, 128}, {0.5f, 0.5f}, {32, 32, 32, 32}));
        image->SetType(Image::Type::Sliced);
    }
    StepFrames(2);
    ScreenPixel(0, 0);  // reads the screen into `pixels`
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(angles[i]);
        const Vector3 c = canvas->transform()->GetChild(i)->position();
        int off = 0;
        // Within 25 units of the centre is inside the tile at any of these angles.
        for (int y = -25; y <= 25; ++y)
            for (int x = -25; x <= 25; ++x) {
                const int px = static_cast<int>(std::lround(c.x)) + x;
                const int row = pixelsHeight - 1 - (static_cast<int>(std::lround(c.y)) + y);
                const std::uint8_t* p = &pixels[(static_cast<size_t>(row) * pixelsWidth + px) * 4];
                if (!ColorNear(Color::FromBytes(p[0], p[1], p[2], p[3]), fill, 4 / 255.f)) ++off;
            }
        EXPECT_EQ(off, 0);
    }
}

TEST_F(SoftwareDrawingTest, OnlyTrianglesBigEnoughToOverflowAreSplit) {
    const Color white = Color::white();
    auto small = Pattern(128, 128);
    auto big = Pattern(1024, 1024);
    auto target = std::make_shared<RenderTexture>(1920, 1080);
    Graphics::TargetScope scope(target.get(), {1920, 1080});
    auto mesh = [&](Texture* texture, std::array<Vector2, 4> q) {
        const std::array<Vertex, 4> v{{{q[0], white, {0, 0}},
                                       {q[1], white, {0, 1}},
                                       {q[2], white, {1, 1}},
                                       {q[3], white, {1, 0}}}};
        static constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
        Graphics::ResetStats();
        Graphics::DrawMesh(texture, v, kQuad);
        return Graphics::triangles();
    };
    EXPECT_EQ(mesh(small.get(), Turned({300, 300}, 300, 200, 30)), 2);
    EXPECT_GT(mesh(big.get(), Turned({960, 540}, 1900, 1060, 10)), 2);
}

}  // namespace
}  // namespace engine::testing
