#pragma once
// Drag handling of a loose letter: pressing plays the letter, a drag glides it to the
// finger within dragCorrectionTime and then holds it there upright, a release throws it
// with the finger's measured speed. Every frame the letter is kept inside the play area
// (the rectangle of its parent).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Types.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/content/MyUtils.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace grovekeep {

class DockLetterController;
class LetterView;

class DragLetterHandler : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    // The tile on this object (cached).
    LetterView* Letter();

    // Called by the slot that captures the letter: no more drag handling, glide or clamp;
    // the body is destroyed and colliders and effectors are disabled.
    void RemovePhysics();

    // The loose letter being dragged by the pointer of this event, or nullptr.
    static DragLetterHandler* FromEvent(const engine::PointerEventData& eventData);

    // The component T on `go` or its nearest ancestor that has one; nullptr for none.
    template <class T>
    static T* FindInParents(engine::GameObject* go) {
        return MyUtils::FindInParents<T>(go);
    }

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // Moves the letter's centre back inside the play area (the rectangle of its parent)
    // when it lies outside; also before Start, so a letter is made inside it.
    void ClampToParent();

    engine::Ref<engine::GameObject> itemBeingDragged;   // this object while dragged
    engine::Vector3 startPosition{0, 0, 0};             // world position at drag start
    engine::Ref<engine::Transform> startParent;         // recorded only
    engine::Ref<DockLetterController> parentDock;       // set by the dock
    float dragCorrectionTime = 0.1f;                    // seconds of the glide to the finger
    engine::Vector3 correctionTargetPosition{0, 0, 0};  // latest pointer point during the glide
    float dragTimeCounter = 0;                          // seconds since drag start
    engine::Quaternion startRotation{1, 0, 0, 0};
    engine::Ref<engine::Rigidbody2D> dragRigidBody;  // the body while dragged
    engine::RigidbodyConstraints2D savedConstraints{};
    engine::Vector2 lastVelocity{0, 0};  // world units per second
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> parentRT;

private:
    void SetDraggedPosition(const engine::PointerEventData& eventData);

    engine::Ref<LetterView> letter_;
};

}  // namespace grovekeep
