#pragma once
// Smaller templates of the card scene: the spell button of the dock and the sparkles over
// a frosted picture.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace grovekeep {

// A round MyAnimatedButton with "Pressed" and "Hide" animation states.
engine::GameObject* SpellButtonTemplate(engine::Transform* parent);
// Slow glints drifting over the whole parent (active while the picture is frosted).
engine::GameObject* SparklesTemplate(engine::Transform* parent);
// A burst of sparkles along the dock for a card opened without being played.
engine::GameObject* DockSparkleBurstTemplate(engine::Transform* parent);

}  // namespace grovekeep
