/*
 * Loads the exam-button card for its picture data and sets the fitter from it, at start and after
 * a change of screen size. Start() must load the card before Fit() reads its proportions, and
 * OnDestroy() gives the card back.
 */
#include "game/exam/ExamBackgroundLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "game/content/MyUtils.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfoList.h"
#include "game/spelling/MyAspectRatioFitter.h"
#include "game/spelling/WordCardView.h"

namespace grovekeep {

float ExamBackgroundLoader::AspectRatioFor(float a, float m, float f) {
    if (m <= 1) m = WordCardView::MAX_SCREEN_ASPECT;
    // With m = 1.6 and f = 1.5, a screen of a = 2 gives 2 * 1.5 / 1.6 = 1.875, while a = 1.5 keeps
    // 1.5.
    return a > m ? a * f / m : f;
}

void ExamBackgroundLoader::Start() {
    engine::Log::Info("ExamBackgroundLoader()");
    if (!fitter) fitter = GetComponent<MyAspectRatioFitter>();
    card = std::make_shared<WordCard>(WordCardInfoList::examCardButton());
    card->Load();
    // The result is ignored: this call records the starting size for Update() to compare with.
    MyUtils::IsScreenResolutionChanged(savedResolution_);
    Fit();
}

void ExamBackgroundLoader::Update() {
    // A resized window keeps the background filled.
    if (card && MyUtils::IsScreenResolutionChanged(savedResolution_)) Fit();
}

void ExamBackgroundLoader::Fit() {
    if (!fitter || !card) return;
    const float a =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    fitter->SetAspectRatio(AspectRatioFor(a, card->imageCenter.z, card->GetAspectFactor()));
    fitter->SetImageCenter({card->imageCenter.x, card->imageCenter.y});
}

void ExamBackgroundLoader::OnDestroy() {
    if (card) card->UnLoad();
    card.reset();
}

}  // namespace grovekeep
