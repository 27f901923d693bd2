#pragma once
// One page of the play scene's strip: a MyPage with its own camera and canvas, the frosted
// picture with the study card player, the dock and the loose letters' play area, the exam
// invitation button with its player, and the drags that turn pages.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace grovekeep {

// Builds a page under `parent` (its camera and canvas below the page object).
engine::GameObject* PageTemplate(engine::Transform* parent);

}  // namespace grovekeep
