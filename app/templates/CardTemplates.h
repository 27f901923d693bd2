#pragma once
// Smaller templates of the card scene: the dock, its spell button and the sparkles over a
// frosted picture.

#include "engine/math/Types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace grovekeep {

class DockLetterController;

// The dock: one row of letter slots centred in its rectangle, with the slot, loose-letter
// and spell-button templates (the study card and the exam).
DockLetterController* BuildLetterDock(engine::Transform* parent, engine::Vector2 cellSize,
                                      engine::Vector2 cellSpacing, float bottomDockPadding);

// A round MyAnimatedButton with "Pressed" and "Hide" animation states.
engine::GameObject* SpellButtonTemplate(engine::Transform* parent);
// Slow glints drifting over the whole parent (active while the picture is frosted).
engine::GameObject* SparklesTemplate(engine::Transform* parent);
// A burst of sparkles along the dock for a card opened without being played.
engine::GameObject* DockSparkleBurstTemplate(engine::Transform* parent);

}  // namespace grovekeep
