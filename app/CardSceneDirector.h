#pragma once
// Runs the card scene: shows the card, starts its play a frame later, quits on Escape,
// and (with the debug flag) logs where letters and their slots are on screen, in window
// pixels from the top-left, for tools that drive the real window.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
}

namespace grovekeep {

class WordCard;
class WordCardList;
class WordCardPlayer;

class CardSceneDirector : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::shared_ptr<WordCardList> list;  // owns the card
    std::shared_ptr<WordCard> card;
    engine::Ref<WordCardPlayer> player;
    engine::Ref<engine::Camera> camera;
    bool debugPositions = false;
    int debugEveryFrames = 30;

private:
    engine::Routine Begin();
    void LogPositions();
};

}  // namespace grovekeep
