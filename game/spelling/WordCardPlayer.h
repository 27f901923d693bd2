#pragma once
// The player of a study card: shows the picture under frost, builds the dock, scatters the
// letters, melts the frost as letters are docked, celebrates and spells the word when the
// card is complete, records progress, and replays the word when the finished picture is
// tapped. Sits on the picture's object next to its WordCardView.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Types.h"
#include "game/spelling/IWordCardPlayer.h"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

namespace grovekeep {

class DockLetterController;
class WordCard;
class WordCardView;

class WordCardPlayer : public engine::Behaviour,
                       public IWordCardPlayer,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IDragHandler {
public:
    void InitView(std::shared_ptr<WordCard> wc) override;
    void Play() override;
    void Stop() override;
    void Unload() override;
    bool IsCardLocked() override;
    void DebugPlay() override;

    // Replays the word with its running light: only while playing, with the card complete
    // and the dock not spelling.
    void PlayNow();

    // Status and frost changes of the card the player listens to.
    void OnWordCardChanged(WordCard& wc);
    // The dock finished spelling: the page may be left.
    void OnSpellFinished();

    void Start() override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    std::shared_ptr<WordCard> wordCard;
    engine::Ref<DockLetterController> dock;
    engine::Vector2 frostRange{0.45f, 0.8f};      // x: none missing, y: all missing
    engine::Vector3 frostStartStop{0.55f, 1, 1};  // x: a card not played yet
    std::shared_ptr<engine::AudioClip> applausesSound;
    engine::Ref<engine::ParticleSystem> ps;  // sparkles along the dock; may be absent
    engine::Ref<WordCardView> wordCardView;
    bool isPlaying = false;
    bool isCardLocked = false;
    bool isDragged = false;

private:
    engine::Routine PlayRoutine();
    WordCardView* View();
    void ListenToStatus();
    void ListenToPlay();

    // One subscription per event of the card held, so a rebound player never hears the
    // card it held before and repeated calls never double a reaction.
    WordCard* statusCard_ = nullptr;
    WordCard* frostCard_ = nullptr;
    engine::Subscription statusSub_;
    engine::Subscription frostSub_;
    engine::Subscription spellSub_;
};

}  // namespace grovekeep
