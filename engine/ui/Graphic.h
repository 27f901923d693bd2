#pragma once
// Something a canvas draws: a tinted rectangle by default. Subclasses (Image, RawImage,
// Text) override Draw. A graphic with raycastTarget receives pointer hits.
//
// Its colour is what the layout chose; a control over it (Selectable) tints it by state
// apart from that colour, so a dark panel that is also a button stays dark. Both multiply
// when it is drawn.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"

namespace engine {

class Canvas;
class Camera;
class RectTransform;
class Texture;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color value) { color_ = value; }
    // The state tint of a control over the graphic (white: none).
    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color value) { stateTint_ = value; }
    // What is drawn: colour times state tint, its alpha times `alpha` (the canvas groups').
    Color DrawColor(float alpha) const;
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // The nearest enabled canvas above (or on) this object; nullptr outside a canvas.
    Canvas* canvas() const;

    // Draws the graphic; `alpha` is what the canvas groups above contribute.
    virtual void Draw(float alpha);
    // True when the screen point (pixels, y up) lies on the graphic.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

protected:
    // Draws a rectangle given in this object's local space, mapped through its transform.
    void DrawLocalQuad(Texture* texture, const Rect& local, const Rect& uv, Color tint) const;

private:
    Color color_{1, 1, 1, 1};
    Color stateTint_{1, 1, 1, 1};
    bool raycastTarget_ = true;
};

}  // namespace engine
