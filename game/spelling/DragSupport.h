#pragma once
// What both drag handlers do alike: freeze the body for the drag and throw it at the end,
// make the dragged object transparent to pointer hits, and put a screen point on the
// canvas plane.

#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/ForceMode2D.h"

namespace engine {
class Canvas;
class GameObject;
class PointerEventData;
class Rigidbody2D;
}  // namespace engine

namespace grovekeep::drag {

// Takes the object's body (if any) into `body`, saves its constraints and sets `freeze`.
void FreezeBody(engine::GameObject* go, engine::RigidbodyConstraints2D freeze,
                engine::Ref<engine::Rigidbody2D>& body, engine::RigidbodyConstraints2D& saved);
// Gives a still living body its saved constraints back and the throw velocity (world
// units per second), then forgets it.
void ThrowBody(engine::Ref<engine::Rigidbody2D>& body, engine::RigidbodyConstraints2D saved,
               engine::Vector2 velocity);
// The object's measured velocity (MeasureUISpeed) in the plane; (0, 0) without one.
engine::Vector2 MeasuredVelocity(engine::GameObject* go);
// Lets pointer hits through the object (a canvas group is added when needed) or not.
void SetBlocksRaycasts(engine::GameObject* go, bool blocks);
// The event's screen point on the plane of the canvas's rectangle, through the camera of
// the press; false when it cannot be projected.
bool PointOnCanvas(const engine::Canvas* canvas, const engine::PointerEventData& eventData,
                   engine::Vector3& point);

}  // namespace grovekeep::drag
