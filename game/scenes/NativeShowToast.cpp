/*
 * Shows a text on a canvas of its own that is built at the first toast and reused by later ones.
 * ShowToast sets the text, fits the pill around it and restarts the Run routine, which holds,
 * fades and then deactivates the canvas object. The routine belongs to this component, not to the
 * toast object, so hiding the toast does not cut it off.
 */
#include "game/scenes/NativeShowToast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleToFitParent.h"
#include "engine/ui/Text.h"

namespace grovekeep {

namespace {

// Over the scene and its popups, under the scene fade.
constexpr int kToastSortingOrder = 29000;

}  // namespace

// False before the first toast too, since group_ is set only by Build.
bool NativeShowToast::isShowing() const {
    return group_ && group_->gameObject()->activeSelf() && group_->alpha() > 0;
}

void NativeShowToast::Build() {
    auto* root = engine::GameObject::Create<engine::RectTransform>("Toast", transform());
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(kToastSortingOrder);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1;
    scaler->Apply();  // the pill is fitted to the canvas at once
    group_ = engine::Ref<engine::CanvasGroup>(root->AddComponent<engine::CanvasGroup>());
    // Touches pass through the toast to whatever lies under it.
    group_->SetBlocksRaycasts(false);

    auto* pill = engine::GameObject::Create<engine::RectTransform>("Background", root->transform());
    auto* rt = pill->rectTransform();
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetAnchoredPosition({0, bottomMargin});
    auto* image = pill->AddComponent<engine::Image>();
    image->SetSprite(background);
    // Slicing needs a sprite with a border; it keeps the round ends in shape while the pill widens
    // with its text.
    if (background && background->hasBorder()) image->SetType(engine::Image::Type::Sliced);
    image->SetColor({0.15f, 0.15f, 0.18f, 0.88f});
    image->SetRaycastTarget(false);
    // A long text on a narrow screen shrinks with its pill instead of running off it.
    pill->AddComponent<engine::ScaleToFitParent>();

    auto* labelGo = engine::GameObject::Create<engine::RectTransform>("Text", pill->transform());
    auto* lrt = labelGo->rectTransform();
    lrt->SetAnchors({0, 0}, {1, 1});
    lrt->SetSizeDelta({0, 0});
    auto* label = labelGo->AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label->SetColor({1, 1, 1, 1});
    label->SetRaycastTarget(false);
    label_ = engine::Ref<engine::Text>(label);
}

void NativeShowToast::ShowToast(std::string toastString) {
    text_ = std::move(toastString);
    engine::Log::Info("{} (NativeShowToast): Running on UI thread", gameObject()->name());
    engine::Log::Info("Toast: {}", text_);
    if (!group_) Build();
    label_->SetText(text_);
    engine::RectTransform* pill = label_->transform()->parent()->rectTransform();
    const float padding = fontSize * 1.2f;
    // The width follows the text just set: at font size 44 the padding is 52.8, so a label 400
    // wide gives a pill of 505.6 by 96.8.
    pill->SetSizeDelta({label_->preferredWidth() + 2 * padding, fontSize * 2.2f});
    pill->GetComponent<engine::ScaleToFitParent>()->Apply();
    group_->gameObject()->SetActive(true);
    group_->SetAlpha(1);
    // Ends the previous toast's countdown, which would otherwise fade and hide the new text too
    // early.
    StopAllRoutines();
    StartRoutine(Run());
}

engine::Routine NativeShowToast::Run() {
    co_await engine::Seconds(kShownSeconds);
    // Alpha falls in a straight line, to 0.5 at 0.15 s. The loop ends without writing zero, so the
    // last step sets it.
    for (float t = 0; t < kFadeSeconds; t += engine::Time::deltaTime()) {
        if (group_) group_->SetAlpha(1 - t / kFadeSeconds);
        co_await engine::NextFrame();
    }
    if (group_) {
        group_->SetAlpha(0);
        group_->gameObject()->SetActive(false);
    }
}

}  // namespace grovekeep
