// A headless frame at 1920 x 1080 with 200 images (simple and sliced sprites, some
// rotated) and 50 texts on one canvas: layout, drawing with SDL's software renderer and
// present. Reported per frame (ms). A variant changes every text each frame, which
// re-renders the glyphs.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Systems.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// With both anchors on one corner of the parent, the size delta is the full size and the position
// is an offset from that corner, so the layout does not stretch with the canvas.
RectTransform* Place(const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
    auto* rt = GameObject::Create<RectTransform>(name, parent)->rectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// Lays out the shared scene and returns the texts in creation order, so a caller can change them
// between frames.
std::vector<Text*> Build() {
    ProcessState::ResetAll();
    Systems::Install(RenderBackend::CreateHeadless(1920, 1080));
    // One sprite serves all 200 images. Its 32 pixel borders leave a 64 x 64 middle, the part a
    // sliced image stretches.
    auto plain = Sprite::Create(Texture::Solid(128, 128, Color{0.9f, 0.6f, 0.2f, 1}),
                                {0, 0, 128, 128}, {0.5f, 0.5f}, {32, 32, 32, 32});
    Canvas* canvas = GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
    for (int i = 0; i < 200; ++i) {
        // Twenty columns by ten rows: image 25 is in column 5, row 1, at (520, 160). A step of 92
        // leaves 4 pixels between neighbours 88 wide.
        RectTransform* rt = Place("Image", canvas->transform(),
                                  {60.f + (i % 20) * 92.f, 60.f + (i / 20) * 100.f}, {88, 88});
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->SetSprite(plain);
        if (i % 2 == 0) image->SetType(Image::Type::Sliced);
        // Image 7 turns by 30 degrees and image 14 by 60, while multiples of 35 get angle 0 and
        // stay upright.
        if (i % 7 == 0) rt->SetLocalEulerAngles({0, 0, 15.f * static_cast<float>(i % 5)});
    }
    std::vector<Text*> texts;
    for (int i = 0; i < 50; ++i) {
        // Ten columns by five rows: text 23 is in column 3, row 2, at (640, 500).
        RectTransform* rt = Place("Text", canvas->transform(),
                                  {100.f + (i % 10) * 180.f, 100.f + (i / 10) * 200.f}, {170, 60});
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->SetText("Ґанок " + std::to_string(i));
        text->SetFontSize(28);
        text->SetAlignment(TextAnchor::MiddleCenter);
        texts.push_back(text);
    }
    Engine::RunFrames(2);  // first renders of the texts are not part of the steady frame
    return texts;
}

// Nothing is changed between steps, so this is the baseline for the variant with changing texts.
void BM_HeadlessFrame_1920x1080_200Images_50Texts(benchmark::State& state) {
    Build();
    for (auto _ : state) Engine::Step();
    state.counters["drawCalls"] = Graphics::drawCalls();
    ProcessState::ResetAll();
}
BENCHMARK(BM_HeadlessFrame_1920x1080_200Images_50Texts)->Unit(benchmark::kMillisecond);

void BM_HeadlessFrame_1920x1080_200Images_50ChangingTexts(benchmark::State& state) {
    auto texts = Build();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The counter makes the string differ from the previous frame's, so no text is set to what
        // it already shows. All 50 share one string per frame, and setting them is part of the
        // measured time.
        for (Text* text : texts) text->SetText("Їжак " + std::to_string(frame));
        Engine::Step();
    }
    ProcessState::ResetAll();
}
BENCHMARK(BM_HeadlessFrame_1920x1080_200Images_50ChangingTexts)->Unit(benchmark::kMillisecond);

}  // namespace
