#pragma once
// Fits the exam's background picture to the screen by the rule of the card view: the
// proportions and point of interest come from the exam-button card's picture metadata.
// The card is loaded for that and given back with the scene.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace grovekeep {

class MyAspectRatioFitter;
class WordCard;

class ExamBackgroundLoader : public engine::Behaviour {
public:
    // The fitter's aspect ratio for screen aspect `a`, widest filled aspect `m` (<= 1: the
    // card view's default) and picture aspect `f`.
    static float AspectRatioFor(float a, float m, float f);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Fits the fitter to the screen now.
    void Fit();

    engine::Ref<MyAspectRatioFitter> fitter;  // on the same object when not set
    std::shared_ptr<WordCard> card;           // the exam-button card, loaded at start

private:
    engine::Vector2 savedResolution_{0, 0};
};

}  // namespace grovekeep
