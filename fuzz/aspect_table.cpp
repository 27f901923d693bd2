// The picture aspect table (key = number lines in any number style): every entry read is a
// finite number.
#include <cmath>

#include "fuzz/FuzzSupport.h"
#include "game/content/DictionaryReader.h"

using namespace grovekeep::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    grovekeep::DictionaryReader reader{std::string(Text(data, size))};
    for (const auto& [key, value] : reader.ReadDictionaryFloat())
        Expect(std::isfinite(value), "an aspect that is not finite");
    if (auto number = grovekeep::DictionaryReader::ParseFloatAnyStyle(Text(data, size)))
        Expect(std::isfinite(*number), "a parsed number that is not finite");
    return 0;
}
