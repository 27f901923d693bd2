/*
 * Sets the star sprites on each enabling, so a later starCount shows only at the next one.
 */
#include "game/exam/ExamSetStarCount.h"

#include "engine/ui/Image.h"

namespace grovekeep {

void ExamSetStarCount::OnEnable() {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        if (stars[static_cast<size_t>(i)])
            stars[static_cast<size_t>(i)]->SetSprite(starCount > i ? starYellow : starBlue);
    }
}

}  // namespace grovekeep
