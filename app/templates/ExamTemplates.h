#pragma once
// Templates of the exam scene: one of the four pictures, the star display and the rabbit
// of the finale.

#include "game/scenes/AppScenes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace grovekeep {

// One picture: the size of its parent (the canvas-sized exam root), with an ExamCardView
// and, inside, the frosted picture fitted without cropping.
engine::GameObject* ExamCardTemplate(engine::Transform* parent);
// Three stars in a row above the middle, with ExamSetStarCount; inactive until shown.
engine::GameObject* ExamStarsTemplate(engine::Transform* parent);
// The rabbit hopping up from the lower edge, with RabbitPlaySoundAndExit leading to
// `scene`; inactive until shown.
engine::GameObject* RabbitTemplate(engine::Transform* parent, AppScenes scene);

}  // namespace grovekeep
