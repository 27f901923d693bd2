/*
 * Keeps a corner button sized to the screen and passes its press on as a back-key press. Start and
 * LateUpdate both run Fit, which does the layout only when the screen size or canvas scale differs
 * from the last fitted values.
 */
#include "game/scenes/HomeButton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/BackKey.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MyUtils.h"

namespace grovekeep {

void HomeButton::Press() {
    engine::Log::Info("HomeButton: back");
    engine::BackKey::Press();
}

void HomeButton::Start() {
    Fit();
}

void HomeButton::LateUpdate() {
    Fit();
}

void HomeButton::Fit() {
    auto* rt = rectTransform();
    if (!rt) return;
    const int w = engine::Screen::width(), h = engine::Screen::height();
    const float scale = std::max(1e-3f, MyUtils::GetParentCanvasScaleFactor(gameObject()));
    // Tuning fields are not compared, so a changed side or corner shows only at the next screen or
    // scale change.
    if (w == fittedWidth_ && h == fittedHeight_ && scale == fittedScale_) return;
    fittedWidth_ = w;
    fittedHeight_ = h;
    fittedScale_ = scale;
    // Pixels of the short side, in canvas units.
    const float shortSide = static_cast<float>(std::max(1, std::min(w, h))) / scale;
    const float size = side * shortSide;
    const float gap = inset * shortSide;
    rt->SetAnchors(corner, corner);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({size, size});
    // At 1920x1080, scale 1 and the defaults, size is 140.4 and gap 37.8, so the centre lies at
    // (108, -108) from the top-left corner.
    const engine::Vector2 away{corner.x < 0.5f ? 1.f : -1.f, corner.y < 0.5f ? 1.f : -1.f};
    rt->SetAnchoredPosition(away * (gap + size * 0.5f));
    if (keepClear) {
        const bool tall = static_cast<float>(h) > keepClearUpTo * static_cast<float>(w);
        keepClear->SetOffsetMin({tall ? 0 : size + 2 * gap, keepClear->offsetMin().y});
    }
}

}  // namespace grovekeep
