#pragma once
// The look of one letter tile: a background whose sprite follows the tile's role and whose
// tint follows its highlight, plus the letter drawn by one of two labels (normal or frozen).
// The same component sits on every dock slot and on every loose letter.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace grovekeep {

class LetterView : public engine::Behaviour {
public:
    // Role of the tile.
    enum class Statuses { Idle = 0, Dragging = 1, DockEmpty = 2, DockFull = 3 };
    // Colour state of the background.
    enum class HighlightStatuses { None = 0, Highlited = 1, Error = 2 };

    // The letter as the word has it (what slots match and sounds are named by); setting
    // writes its drawn form into both labels (each only if present).
    const std::string& Character() const { return character; }
    void SetCharacter(std::string value);
    // The letter as drawn: an apostrophe in its typographic form (ʼ for ').
    std::string DisplayedCharacter() const;

    // Role; setting picks the background sprite and the label (normal or frozen).
    Statuses Status() const { return status; }
    void SetStatus(Statuses value);

    // Highlight; setting tints the background (transparent for an empty letter).
    HighlightStatuses HighlightStatus() const { return highlightStatus; }
    void SetHighlightStatus(HighlightStatuses value);

    // SetStatus, then SetHighlightStatus.
    void SetStatuses(Statuses s, HighlightStatuses h);

    // True for a blank (the space inside a two-word name).
    bool IsLetterEmpty() const;

    // Makes `label` the normal (true) or the frozen (false) label and shows it; hides the
    // other one only when a frozen label exists.
    void SetTextLabel(bool normal);

    // Plays the letter's name; with highlightLetter the label pulses for its length.
    // Returns the sound's length in seconds, 0 when the sound is missing.
    float PlayLetterSound(bool highlightLetter);

    // Pulses the label to charHighlightColor and back over `duration` seconds; nothing
    // for 0.01 s or less or without a label.
    void HighlightLetter(float duration);

    // "Letters/" or "Letters-UK/" (Ukrainian learning language) + the remapped letter.
    static std::string GetLetterResPath(std::string_view letter);

    void Start() override;
    void Update() override;

    engine::Ref<engine::Text> label;        // the label in use, one of the next two
    engine::Ref<engine::Text> labelNormal;  // normal style
    engine::Ref<engine::Text> labelFrozen;  // frozen style of an empty slot; may be absent
    std::shared_ptr<engine::Sprite> dragImage;
    std::shared_ptr<engine::Sprite> dockEmptyImage;
    std::shared_ptr<engine::Sprite> dockFullImage;
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color highlightColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    engine::Color errorColor{1, 0, 0, 1};
    engine::Color charHighlightColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    engine::Ref<engine::Image> image;  // the background; taken from this object
    bool updateStatuses = false;       // request: re-apply status and highlight next frame
    std::string character = "?";
    Statuses status = Statuses::Idle;
    HighlightStatuses highlightStatus = HighlightStatuses::None;

private:
    engine::Image* Background();
};

}  // namespace grovekeep
