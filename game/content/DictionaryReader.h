#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class TextAsset;
}

namespace grovekeep {

// Reads the line-based key-value text of the picture aspect table:
//   - UTF-8, one entry per line; lines end with LF or CR; leading bytes below 32 skipped;
//   - "//" at the start of a line makes it a comment;
//   - key and value split at the first "=" (empty pieces do not count), both trimmed;
//     "\n" (backslash, n) in the value becomes a line break;
//   - the value is a number in the invariant culture, any number style (see
//     ParseFloatAnyStyle); lines that do not read are skipped; a later key replaces an
//     earlier one.
class DictionaryReader {
public:
    // Reads the bytes of a text resource (none when `asset` is null).
    explicit DictionaryReader(const engine::TextAsset* asset);
    // Reads `bytes` (UTF-8).
    explicit DictionaryReader(std::string bytes);

    // True while bytes are left.
    bool canRead() const { return mOffset < mBuffer.size(); }
    // The next line (from its first byte >= 32 to LF, CR or the end); nullopt at the end.
    std::optional<std::string> ReadLine();
    // Every entry from the current position to the end.
    std::unordered_map<std::string, float> ReadDictionaryFloat();

    // `text` as a float with every invariant number style: surrounding white space, a
    // leading or trailing sign, parentheses for negative, the currency sign "¤", digit-group
    // commas ("1,5" is 15), a decimal point and an exponent. nullopt when it does not read or
    // is not finite.
    static std::optional<float> ParseFloatAnyStyle(std::string_view text);

private:
    std::string mBuffer;
    size_t mOffset = 0;
};

}  // namespace grovekeep
