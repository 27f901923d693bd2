#pragma once
// The two reference screens the layout interpolates between: 4:3 (a tablet) and 2.1:1 (a
// tall phone), and where a canvas of a given size lies between them.

#include <algorithm>

#include "engine/math/Types.h"

namespace grovekeep {

class AspectFactor {
public:
    static constexpr float AspectFactor_iPad = 1.3333334f;
    static constexpr float AspectFactor_GS8 = 2.1f;

    // 0 on a 4:3 canvas (or narrower), 1 at 2.1:1 (or wider), linear in between.
    static float T(engine::Vector2 canvasSize) {
        if (canvasSize.y <= 0) return 0;
        const float a = canvasSize.x / canvasSize.y;
        return std::clamp((a - AspectFactor_iPad) / 0.76666653f, 0.0f, 1.0f);
    }
};

}  // namespace grovekeep
