#pragma once
// A circle graphic: a filled disc or a ring inscribed in its rectangle, optionally only an
// arc (fillPercent, clockwise from the top). Hit only inside the drawn shape.

#include "engine/ui/Graphic.h"

namespace engine {

class UICircle : public Graphic {
public:
    // 0 draws a filled disc; otherwise the ring's width in canvas units.
    float thickness = 0;
    // Share of the circle drawn, 0..1.
    float fillPercent = 1;
    int segments = 64;

    void Draw(float alpha) override;
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace engine
