// Page-turn effects: at progress 0 the camera's own picture, at 1 the second texture, in
// between both pictures on screen.
#include "engine/render/CameraTransition.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessTest.h"
#include "engine/render/Texture.h"

namespace engine::testing {
namespace {

class CameraTransitionTest : public HeadlessTest {
protected:
    // Share of sampled screen pixels near each colour.
    std::pair<float, float> Shares(Color first, Color second) {
        int a = 0, b = 0, n = 0;
        ScreenPixel(0, 0);  // reads the whole screen into `pixels` (rows from the top)
        for (int y = 5; y < pixelsHeight; y += 20)
            for (int x = 5; x < pixelsWidth; x += 20, ++n) {
                const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * pixelsWidth + x) * 4];
                Color c = Color::FromBytes(p[0], p[1], p[2], p[3]);
                a += ColorNear(c, first, 0.1f) ? 1 : 0;
                b += ColorNear(c, second, 0.1f) ? 1 : 0;
            }
        return {static_cast<float>(a) / n, static_cast<float>(b) / n};
    }
};

TEST_F(CameraTransitionTest, EveryEffectGoesFromTheCameraToTheSecondTexture) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::blue());
    auto* transition = camera->gameObject()->AddComponent<CameraTransition>();
    transition->secondTexture = Texture::Solid(8, 8, Color::red());
    for (const char* effect : {"Fold", "PageCurl", "Cube", "Swap", "Gate"}) {
        SCOPED_TRACE(effect);
        transition->effect = effect;
        ASSERT_TRUE(transition->isSupported());
        transition->progress = 0;
        StepFrames(1);
        EXPECT_EQ(Shares(Color::blue(), Color::red()), std::make_pair(1.f, 0.f));
        transition->progress = 1;
        StepFrames(1);
        EXPECT_EQ(Shares(Color::blue(), Color::red()), std::make_pair(0.f, 1.f));
        transition->progress = 0.5f;
        StepFrames(1);
        auto [blue, red] = Shares(Color::blue(), Color::red());
        EXPECT_GT(blue, 0.05f);
        EXPECT_GT(red, 0.05f);
    }
    // An unknown effect shows the camera's picture unchanged.
    transition->effect = "Spiral";
    EXPECT_FALSE(transition->isSupported());
    transition->progress = 0.5f;
    StepFrames(1);
    EXPECT_EQ(Shares(Color::blue(), Color::red()), std::make_pair(1.f, 0.f));
}

// Early in a cube's turn the incoming face is seen from inside the cube, behind the face in
// front: it is not drawn (on the software renderer it took the slow mesh path every frame).
TEST_F(CameraTransitionTest, ACubeDrawsNoFaceFromBehind) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::blue());
    auto* transition = camera->gameObject()->AddComponent<CameraTransition>();
    transition->secondTexture = Texture::Solid(8, 8, Color::red());
    transition->effect = "Cube";
    for (float progress : {0.02f, 0.05f}) {
        transition->progress = progress;
        StepFrames(1);
        EXPECT_EQ(Graphics::triangles(), 0) << progress;
        auto [blue, red] = Shares(Color::blue(), Color::red());
        EXPECT_GT(blue, 0.5f);
        EXPECT_EQ(red, 0.f) << "the incoming face is still behind";
    }
}

TEST_F(CameraTransitionTest, AMirroredTurnLeavesToTheOtherSide) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::blue());
    auto* transition = camera->gameObject()->AddComponent<CameraTransition>();
    transition->secondTexture = Texture::Solid(8, 8, Color::red());
    transition->progress = 0.5f;
    for (const char* effect : {"Fold", "Cube"}) {
        SCOPED_TRACE(effect);
        transition->effect = effect;
        // Where the camera's own picture lies: left of the middle, or right when mirrored.
        for (float mirror : {0.f, 1.f}) {
            transition->material()->SetFloat("_Mirror", mirror);
            StepFrames(1);
            const Color left = ScreenPixel(screenWidth / 8, screenHeight / 2);
            const Color right = ScreenPixel(screenWidth * 7 / 8, screenHeight / 2);
            const Color own = mirror > 0 ? right : left;
            const Color other = mirror > 0 ? left : right;
            EXPECT_GT(own.b, 0.5f) << mirror;
            EXPECT_GT(other.r, 0.5f) << mirror;
        }
    }
}

}  // namespace
}  // namespace engine::testing
