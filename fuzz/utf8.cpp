// The UTF-8 helpers: no input is lost. The characters put back together give the text;
// upper-casing keeps the character count; trimming leaves a piece of the text.
#include "game/localization/Utf8.h"

#include "fuzz/FuzzSupport.h"

using grovekeep::Utf8;
using namespace grovekeep::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    std::string_view text = Text(data, size);
    std::vector<std::string> characters = Utf8::Characters(text);
    std::string joined;
    for (const auto& c : characters) {
        Expect(!c.empty(), "an empty character");
        joined += c;
    }
    Expect(joined == text, "characters do not give the text back");
    Expect(Utf8::Length(text) == characters.size(), "length differs from the characters");
    Expect(Utf8::Length(Utf8::ToUpper(text)) == characters.size(),
           "upper-casing changed the count");
    std::string nfc = Utf8::ToNFC(text);
    Expect(Utf8::ToNFC(nfc) == nfc, "normal form C is not stable");
    std::string_view trimmed = Utf8::Trim(text);
    Expect(trimmed.empty() || text.find(trimmed) != std::string_view::npos, "trim left other text");
    size_t half = size / 2;
    std::string replaced = Utf8::ReplaceAll(text.substr(0, half), text.substr(half, 2), "\n");
    Expect(replaced.size() <= half, "replacing by a shorter text grew it");
    return 0;
}
