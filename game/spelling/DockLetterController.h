#pragma once
// One dock: the row of letter slots for the word of a card, the loose letters the child
// puts into it and the optional spell button. It builds and scales the row, makes and
// flings the loose letters, turns each docked letter into the card's frost amount and
// completes the card with the last one; it also spells the word (DockLetterSpelling.cpp).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfo.h"

namespace engine {
class CanvasGroup;
class GridLayoutGroup;
class RectTransform;
class Transform;
}  // namespace engine

namespace grovekeep {

class DockLetter;
class MyAnimatedButton;

class DockLetterController : public engine::Behaviour {
public:
    using Phonemas = std::vector<WordCardInfo::Phonema>;

    // Names of the delayed calls the dock schedules (Invoke).
    static constexpr const char* kUpdateDockSizeAndScale = "UpdateDockSizeAndScale";

    // --- building and play ---

    // Binds `wc` (may be null) and builds its slots; a complete card shows full slots.
    void BuildDock(std::shared_ptr<WordCard> wc, bool makeVisible);
    // Builds slots for any word; `aPhonemas` ties letters to reading pieces (may be none).
    void DoBuildDock(const std::string& word, bool makeVisible, std::optional<Phonemas> aPhonemas);
    // Removes all loose letters and every child of the dock (at the end of the frame).
    void Clear();
    // One loose letter on top of each non-empty slot; the slots turn empty; frost 1.
    void CreateDragLetters();
    // Flings every loose letter out with a random delay up to 0.3 s; the card is Playing.
    void ImpulceDragLetters();
    // Builds, creates and flings in three consecutive frames (a test tool).
    engine::Routine MakeWordAndImpulce(std::string word);
    // Called by a slot after a capture: frost follows; the last letter completes the card.
    void LetterDocked(DockLetter* dl);
    // The slot is the first, or the slot before it is docked; true (with an error log)
    // for a slot that is not part of the dock.
    bool IsPrevLetterDocked(DockLetter* dl);
    // Share of non-empty slots still undocked, 0..1 (0 without such slots).
    float GetUndockedLetterPercents() const;
    // Index of the phoneme that letter `letterIndex` belongs to; -1 for none.
    int GetPhonemaIndex(int letterIndex) const;
    // The bound card's frost amount (0 without a card); setting raises the card's event
    // only when the value changes.
    float FrostAmount() const;
    void SetFrostAmount(float value);
    // Stops every routine of the dock, clears isSpelling and raises OnSpellFinished.
    void Stop();
    // Completes the card at once (developer entry).
    void DebugFinishCard();

    // --- placement and visibility ---

    // Fits the row to the parent's width (room for at least maxLettersInDock + 1 cells).
    // Where that row would make a cell smaller than minCellShareOfShortSide of the parent's
    // short side (a narrow or tall screen), the cells keep that size and the word (with room
    // for the spell button) goes on as many rows as it needs, of even length.
    void UpdateDockSizeAndScale();
    // Rows of the dock at its last sizing (1 but on a narrow screen).
    int rows() const { return rows_; }
    // Places the dock at the bottom or in the middle; slides when duration > 0.01 s.
    void MoveDock(bool toBottom, float duration);
    // Fades in or out (at once for 0.01 s or less); a hidden dock takes no touches.
    void MakeVisible(bool makeVisible, float duration);

    // --- spell button ---

    bool IsSpellButtonVisible() const;
    void ShowSpellButton(bool animated, float delay);
    void HideSpellButton();
    void ShowHideSpellButton(bool show);
    // The spell button's action: spells the letters (no word, no picture) unless spelling.
    void SpellNow();

    // --- spelling (DockLetterSpelling.cpp) ---

    // Spells the word by letter names (or by phonemes with phonics on), then, if
    // playTheWord, plays the whole word with its running light.
    void SpellTheWord(float initialDelay, engine::Ref<engine::Transform> transformToScale,
                      bool playTheWord);
    // Plays the whole word while a light runs along the letters; the picture swells.
    void PlayTheTheWordSoundAndHighlight(float initialDelay,
                                         engine::Ref<engine::Transform> transformToScale);
    // Plays one phoneme and pulses its letters; an error log for a bad index.
    void PlayAndHighlightPhoneme(int phonemeIdx);
    // Pulses every letter of one phoneme for `duration` seconds.
    void HighlightLettersByPhoneme(int phonemeIdx, float duration);
    // Pause after each letter of ABC spelling: 0.15 s with a Ukrainian interface, else 0.05 s.
    static float letterDelay();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Event<> OnSpellFinished;  // a spelling or word playback ended, or Stop()
    bool doFinishCard = false;        // developer request
    bool doShowSpellBtn = false;      // developer request
    std::vector<engine::Ref<DockLetter>> dockLetters;  // the slots in word order
    std::optional<Phonemas> phonemas;                  // none for a word without them
    engine::Template dockLetterTemplate;
    engine::Template dragLetterTemplate;
    engine::Ref<engine::RectTransform> DragLettersParent;  // bounds the play area
    float bottomDockPadding = 20;  // canvas units above the screen's lower edge
    int maxLettersInDock = 10;
    float minCellShareOfShortSide = 0;  // smallest cell height / short side; 0: no floor
    std::shared_ptr<WordCard> wordCard;
    engine::Template spellButtonTemplate;  // may be empty
    engine::Ref<MyAnimatedButton> _spellButton;
    bool isSpellButtonCreating = false;
    bool dockPositionBottom = false;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;

    // Spelling fields.
    bool isSpelling = false;
    float spaceDelay = 0.2f;          // extra pause at a blank slot, seconds
    float highlightTimePercent = 1;   // pulse length in word playback, share of the word
    float scaleImageK = 1.065f;       // picture scale while the word plays
    float scaleImageDiration = 0.3f;  // seconds to scale up and back

private:
    int rows_ = 1;
    engine::Routine doShowSpellButton(float delay);
    engine::Routine doHideSpellButton();
    void CreateSpellButton();
    float CellPitchX() const;
    engine::CanvasGroup* Group();

    engine::Routine doSpellTheWordABC(float initialDelay,
                                      engine::Ref<engine::Transform> transformToScale,
                                      bool playTheWord);
    engine::Routine doSpellTheWordPhonics(float initialDelay,
                                          engine::Ref<engine::Transform> transformToScale,
                                          bool playTheWord);
    void FinishSpelling(engine::Ref<engine::Transform> transformToScale, bool playTheWord);
    engine::Routine doPlayTheTheWordSoundAndHighlight(
        float initialDelay, engine::Ref<engine::Transform> transformToScale);

    engine::Ref<engine::Transform> scaledPicture_;  // put back to scale 1 by Stop()
    engine::Subscription resolutionListener_;
};

}  // namespace grovekeep
