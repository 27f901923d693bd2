// Picture metadata (a card picture's JSON) and a sprite's border sidecar: refused or read
// into finite numbers, never a crash or a float conversion out of range.
#include <cmath>

#include "engine/render/SpriteMetadata.h"
#include "fuzz/FuzzSupport.h"
#include "game/content/PictureMetadata.h"

using namespace grovekeep::fuzz;

namespace {
bool Finite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    std::string error;
    if (auto metadata = grovekeep::PictureMetadata::Parse(Text(data, size), error)) {
        Expect(Finite(metadata->imageCenter) && Finite(metadata->scaleFactor),
               "metadata read a number that is not finite");
    } else {
        Expect(!error.empty(), "metadata refused without a reason");
    }
    engine::Vector4 border = engine::SpriteMetadata::ParseBorder(Text(data, size), "fuzz.json");
    for (int i = 0; i < 4; ++i)
        Expect(std::isfinite(border[i]) && border[i] >= 0,
               "a border side is negative or not finite");
    return 0;
}
