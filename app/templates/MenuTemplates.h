#pragma once
// The parts of the level menu: a level button, the page arrows, the cat and the sky.

#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace grovekeep {

class MyTweenButton;

// Side of a level button's cell in the menu's grid (canvas units).
inline constexpr float kLevelButtonSize = 270;

// The button of `level`: star background, level picture, lock and shine (a MyMenuLevel).
engine::Template LevelButtonTemplate(int level);
// A page arrow ("Sprites/button_next" or "_prev").
MyTweenButton* PageArrow(const char* name, engine::Transform* parent, bool next);
// The cat that meows, standing on the grass.
engine::GameObject* MenuCat(engine::Transform* parent);
// The sky with its hills behind everything, filling `parent`.
engine::GameObject* MenuBackground(engine::Transform* parent);

}  // namespace grovekeep
