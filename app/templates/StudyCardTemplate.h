#pragma once
// One study card on a page: the frosted picture filling the page with the card's player,
// the dock of letter slots at the bottom with its sparkle burst, the loose letters in the
// page's play area. The card scene shows one; the play scene's pages each hold one.

#include "engine/math/Types.h"

namespace grovekeep {

struct PageRig;
class DockLetterController;
class WordCardPlayer;

struct StudyCardLayout {
    engine::Vector2 cellSize{150, 150};  // the dock's grid cell (= the letter tiles)
    engine::Vector2 cellSpacing{12, 12};
    float bottomDockPadding = 24;
};

struct StudyCard {
    WordCardPlayer* player = nullptr;  // on the picture, with its WordCardView
    DockLetterController* dock = nullptr;
};

// Builds the card into the page's content; its letters fly in the page's play area.
StudyCard BuildStudyCard(const PageRig& page, const StudyCardLayout& layout = {});

}  // namespace grovekeep
