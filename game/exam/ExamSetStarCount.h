#pragma once
// The exam's three stars: when shown, the first starCount of them are won (yellow), the
// others missed (blue).

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace grovekeep {

class ExamSetStarCount : public engine::Behaviour {
public:
    // Colours the stars by starCount.
    void OnEnable() override;

    int starCount = 0;                                // set before the display is shown
    std::array<engine::Ref<engine::Image>, 3> stars;  // first to third
    std::shared_ptr<engine::Sprite> starYellow;       // a won star
    std::shared_ptr<engine::Sprite> starBlue;         // a missed star
};

}  // namespace grovekeep
