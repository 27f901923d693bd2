#pragma once
// One page of the study strip: its own camera and canvas, the card it shows and the player
// that plays it. The page picks the player from the card's mode, starts and stops it, tells
// whether the child may leave, and on a level already passed first offers the play/view
// dialog. Only three pages exist; the page controller rebinds them as the child moves.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Camera;
class Canvas;
}  // namespace engine

namespace grovekeep {

class ExamButtonPlayer;
class IWordCardPlayer;
class WordCard;
class WordCardPlayer;

class MyPage : public engine::Behaviour {
public:
    // Seconds between the start of a replayed level's first page and its play/view dialog.
    static constexpr float kDialogDelay = 0.5f;
    // Name of the delayed call that opens the dialog.
    static constexpr const char* kOpenDialogInvoke = "OpenPlayViewDialog";

    void Init(std::shared_ptr<WordCard> wc) { wordCard = std::move(wc); }
    void InitAndLoad(std::shared_ptr<WordCard> wc);
    // Loads the card if needed and binds it to the player of its mode.
    void Load();
    // The page has a card and the card's resources are loaded.
    bool IsLoaded() const;
    void BeforeShow();
    // Starts the card, or on a replayed level's untouched first card opens the dialog first.
    void Play();
    // The play/view dialog has closed; false means "view": every card becomes complete.
    void OnPopupClose(bool play);
    void Stop();
    // Releases the card's resources through its player (nothing before the first Load).
    void Unload();
    // True while the child must stay on this page.
    bool IsPageLocked() const;
    // The player chosen by the last Load (nullptr before).
    IWordCardPlayer* Player() const;

    void Awake() override;

    // --- wiring (the page template) ---
    engine::Ref<engine::Camera> camera;  // found below the page when not set
    engine::Ref<engine::Canvas> canvas;  // the first canvas below the page when not set
    std::shared_ptr<engine::AudioClip> viewSound;
    engine::Ref<WordCardPlayer> wcPlayer;
    engine::Ref<engine::Behaviour> examPlayer;  // an IWordCardPlayer for exam question cards
    engine::Ref<ExamButtonPlayer> examButtonPlayer;
    // The play/view dialog comes from the MyPopupOpener on the page object.

    // --- state ---
    std::shared_ptr<WordCard> wordCard;  // owned by the controller's card list

    // Playing this page asks first whether to play the level again or look (the first card
    // of a level passed before, not started).
    bool ShouldOfferPlayView() const;

private:
    engine::Ref<engine::Behaviour> player_;  // a behaviour that is an IWordCardPlayer
};

}  // namespace grovekeep
