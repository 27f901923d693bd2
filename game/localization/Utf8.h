#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grovekeep {

// Small UTF-8 text helpers for the game's words (Cyrillic and Latin). Bytes that are not
// valid UTF-8 are passed through one by one, so no input is lost.
class Utf8 {
public:
    // `text` upper-cased: ASCII, Latin-1 and the Cyrillic blocks (incl. ґ є і ї ё).
    static std::string ToUpper(std::string_view text);

    // One string per character (code point) of `text`, in order.
    static std::vector<std::string> Characters(std::string_view text);

    // `text` without surrounding ASCII white space (space, tab, CR, LF, VT, FF).
    static std::string_view Trim(std::string_view text);

    // Number of characters (code points) of `text`.
    static size_t Length(std::string_view text);

    // Every occurrence of `from` in `text` replaced by `to`.
    static std::string ReplaceAll(std::string_view text, std::string_view from,
                                  std::string_view to);
};

}  // namespace grovekeep
