/*
 * Places a picture by scaling its quarter's centre with a shift, and moves it in two halves. The
 * routine that SetPosShift starts writes only posShift; Update sees it differ from realPosShift
 * and calls UpdatePosition, which makes the two equal again. Code that merely sets posShift is
 * therefore followed by a later Update as well. A new screen or canvas size places the view again
 * at its current shift.
 */
#include "game/exam/ExamCardView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MyUtils.h"
#include "game/content/WordCard.h"
#include "game/exam/ExamCardPlayer.h"
#include "game/spelling/WordCardView.h"

namespace grovekeep {

engine::Vector2 ExamCardView::UnitPosition(ExamCardPositions ecc) {
    switch (ecc) {
        case ExamCardPositions::TopLeft:
            return {-0.25f, 0.25f};
        case ExamCardPositions::TopRight:
            return {0.25f, 0.25f};
        case ExamCardPositions::BottomLeft:
            return {-0.25f, -0.25f};
        case ExamCardPositions::BottomRight:
            return {0.25f, -0.25f};
    }
    return {0, 0};
}

engine::Vector2 ExamCardView::GetExamCardPos(ExamCardPositions ecc) {
    // A canvas that is already set is kept. With none found the size counts as zero, so every
    // quarter falls on (0, 0).
    if (!canvasRT) {
        if (auto* canvas = MyUtils::FindInParents<engine::Canvas>(gameObject()))
            canvasRT = canvas->rectTransform();
    }
    const engine::Vector2 size = canvasRT ? canvasRT->rect().size() : engine::Vector2{0, 0};
    const engine::Vector2 unit = UnitPosition(ecc);
    // On an 800 x 600 canvas TopLeft gives (-200, 150); at shift 3 UpdatePosition makes that
    // (-600, 450), past the half-width of 400.
    return {unit.x * size.x, unit.y * size.y};
}

std::shared_ptr<WordCard> ExamCardView::card() const {
    return wordCardView ? wordCardView->wordCard : nullptr;
}

float ExamCardView::frost() const {
    return wordCardView ? wordCardView->frostAmount : 0.0f;
}

void ExamCardView::Start() {
    if (!canvasRT) {
        if (auto* canvas = MyUtils::FindInParents<engine::Canvas>(gameObject()))
            canvasRT = canvas->rectTransform();
    }
    const std::string& model = engine::SystemInfo::deviceModel();
    const std::string& gpu = engine::SystemInfo::graphicsDeviceName();
    if (model.find("Nexus 7") != std::string::npos && gpu.find("Tegra 3") != std::string::npos) {
        isNexus7_2012 = true;
        showDebugLog = true;
        DebugLog("Nexus 7 (2012): placements limited");
    }
}

void ExamCardView::Update() {
    // The canvas follows a new screen size in the layout pass after this one: its own size
    // is watched too, so the view is placed again once the canvas has followed.
    const engine::Vector2 canvasSize = canvasRT ? canvasRT->rect().size() : engine::Vector2{0, 0};
    const bool canvasResized = canvasSize != savedCanvasSize_;
    savedCanvasSize_ = canvasSize;
    // The screen check stands first so that it runs on every frame, even when the canvas size has
    // changed too.
    if (MyUtils::IsScreenResolutionChanged(savedResolution) || canvasResized)
        UpdatePosition(posShift);
    // The tolerance grows with the shifts, so float rounding alone triggers no placement; two
    // zeros count as equal.
    const float larger = std::max(std::abs(posShift), std::abs(realPosShift));
    if (std::abs(posShift - realPosShift) <= 1e-6f * larger) return;
    // A skipped frame loses nothing: realPosShift stays behind, so a later Update places the
    // newest posShift. A limit of 10 gives 0.1 s between placements.
    if (isNexus7_2012 &&
        !MyUtils::IsTimeoutReached(timeoutNexus7, 1.0f / static_cast<float>(nexus7_fps_limit)))
        return;
    UpdatePosition(posShift);
}

void ExamCardView::UpdatePosition(float newPosShift) {
    if (showDebugLog) DebugLog("UpdatePosition:" + std::to_string(newPosShift));
    posShift = realPosShift = newPosShift;
    const engine::Vector2 p = GetExamCardPos(examCardPosition) * newPosShift;
    transform()->SetLocalPosition({p.x, p.y, 0});
}

void ExamCardView::SetPosShift(float desiredPosShift, float time) {
    // Two moves running together would both write posShift, so the old one ends first.
    StopAllRoutines();
    // A view never placed yet starts from where it is meant to stand.
    if (realPosShift < 0) UpdatePosition(posShift);
    StartRoutine(doSetPosShift(desiredPosShift, time < 0 ? posShiftChangeTime : time));
}

engine::Routine ExamCardView::doSetPosShift(float desired, float time) {
    // The lower bound also keeps the division by time below away from zero.
    time = engine::Mathf::Clamp(time, 0.01f, 100.0f);
    // Read once, because placements change realPosShift during the move. From 3 to 1 over 1 s,
    // posShift is 2.5 at t = 0.25.
    const float start = realPosShift;
    float t = 0;
    while (t < time) {
        posShift = start + (desired - start) * std::min(1.0f, t / time);
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // The loop ends before writing the last step, so the exact target is set here.
    posShift = desired;
}

void ExamCardView::OnPointerClick(engine::PointerEventData&) {
    if (showDebugLog) DebugLog("OnPointerClick");
    if (examCardPlayer) examCardPlayer->OnExamCardClicked(this);
}

void ExamCardView::DebugLog(std::string_view text) const {
    const auto wc = card();
    engine::Log::Info("ExamCardView: {}, wc:{}", text, wc ? wc->LocalizedName() : "");
}

}  // namespace grovekeep
