#pragma once
// Templates of the letter tiles: a dock slot and a loose (draggable) letter. Both are a
// tile image with two labels: the normal one, and a frozen one (pale, icy) that shows on an
// empty slot which letter belongs there.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace grovekeep {

// A slot of the dock: LetterView + DockLetter.
engine::GameObject* DockLetterTemplate(engine::Transform* parent);
// A loose letter: LetterView, the drag handler, burst, righting and speed measuring, a
// dynamic body and a solid box collider.
engine::GameObject* DragLetterTemplate(engine::Transform* parent);

}  // namespace grovekeep
