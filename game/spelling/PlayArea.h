#pragma once
// The play area of the loose letters: a floor, side walls and a ceiling at the edges of the
// screen, gravity scaled by the canvas, and a shelf just above the dock on which falling
// letters land, so letters never lie on the slots (they pass it going up when they burst).
// The shelf is a one-way collider, so a letter lying on it rests (its body sleeps) like one
// on the floor; a letter let go below it, over the slots, is lifted back above it.

#include <unordered_set>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class BoxCollider2D;
class Canvas;
class GameObject;
class RectTransform;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace grovekeep {

class PlayArea : public engine::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    // Tuning, canvas units.
    float wallThickness = 400;
    float gravity = 3600;                     // downwards, canvas units per second squared
    float shelfGap = 12;                      // above the dock's top edge
    float shelfFriction = 0.9f;               // share of the sideways speed kept per step of a lift
    static constexpr float kShelfMargin = 4;  // canvas units a letter may sink below the shelf
    engine::Ref<engine::RectTransform> dock;  // the shelf follows its top edge
    engine::Ref<engine::RectTransform> lettersParent;  // the loose letters
    engine::Ref<engine::BoxCollider2D> floor, ceiling, leftWall, rightWall;
    engine::Ref<engine::BoxCollider2D> shelf;  // one-way; follows the dock

private:
    // Puts a loose letter that lies outside its parent's rectangle back on its edge.
    static void KeepInside(engine::Transform& letter, engine::Rigidbody2D& body);
    void Fit();
    std::unordered_set<int> risen_;  // letters that have been above the shelf
    engine::Vector2 fittedSize_{-1, -1};
    float fittedScale_ = -1;
};

}  // namespace grovekeep
