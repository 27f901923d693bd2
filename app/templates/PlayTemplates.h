#pragma once
// The play scene's controls: next and previous page buttons, the image-credit button with
// its panel, the drag indicator and the exam invitation button; and the home button of every
// screen a child plays on.

#include "engine/math/Types.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace grovekeep {

// A page button (MySnowButton) at the middle of the left or right screen edge.
engine::GameObject* SnowButtonTemplate(engine::Transform* parent, bool next);
// The image-credit button (CopyrightButton) at the top-right corner, hidden, with its
// credit panel and the panel's link.
engine::GameObject* CopyrightButtonTemplate(engine::Transform* parent);
// The circle that follows the finger during a page drag (hidden; never hit).
engine::GameObject* DragIndicatorTemplate(engine::Transform* parent);
// The home button (HomeButton) at the top-left corner: it presses the back key. A
// `keepClear` rectangle (stretched over the canvas) gives up a column at the left for it.
engine::GameObject* HomeButtonTemplate(engine::Transform* parent,
                                       engine::RectTransform* keepClear = nullptr);
// The exam invitation (ExamButton) in the middle of the page, inactive until its page plays.
engine::GameObject* ExamButtonTemplate(engine::Transform* parent);

}  // namespace grovekeep
