#pragma once
// The contract between a page and the player of its card (a study card, the exam button,
// an exam question). The page calls these as it loads, shows and leaves the card.

#include <memory>

namespace grovekeep {

class WordCard;

class IWordCardPlayer {
public:
    virtual ~IWordCardPlayer() = default;
    // Shows the card in its resting state; `wc` may be null. Called when the page loads.
    virtual void InitView(std::shared_ptr<WordCard> wc) = 0;
    // Reserved; no caller.
    virtual void BeforeShow() {}
    // The page became the current page: start the card's interaction.
    virtual void Play() = 0;
    // The page is left: end all interaction and sound-driven routines at once.
    virtual void Stop() = 0;
    // The page drops its card: release the card's loaded resources.
    virtual void Unload() = 0;
    // True while the child must stay on this card.
    virtual bool IsCardLocked() = 0;
    // Developer entry: finish the card at once.
    virtual void DebugPlay() = 0;
};

}  // namespace grovekeep
