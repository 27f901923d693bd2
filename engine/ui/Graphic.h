#pragma once
// Something a canvas draws: a tinted rectangle by default. Subclasses (Image, RawImage,
// Text) override Draw. A graphic with raycastTarget receives pointer hits.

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
    bool raycastTarget_ = true;
};

}  // namespace engine
