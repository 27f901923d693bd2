#pragma once
// Runs the card scene: shows the card, starts its play a frame later, quits on the back key,
// and (with the debug flag) logs where letters and their slots are on screen, in window
// pixels from the top-left, for tools that drive the real window.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/BackKey.h"

namespace engine {
class Camera;
}

namespace grovekeep {

class WordCard;
class WordCardList;
class WordCardPlayer;

class CardSceneDirector : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Tuning.
    bool debugPositions = false;
    int debugEveryFrames = 30;
    // Wiring.
    std::shared_ptr<WordCardList> list;  // owns the card
    std::shared_ptr<WordCard> card;
    engine::Ref<WordCardPlayer> player;
    engine::Ref<engine::Camera> camera;

private:
    engine::Routine Begin();
    void LogPositions();

    engine::BackKey::Handle back_;
};

}  // namespace grovekeep
