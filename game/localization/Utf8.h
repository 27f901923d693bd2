#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grovekeep {

// UTF-8 text helpers for the game's words (Cyrillic and Latin), on utf8proc. Bytes that are
// not valid UTF-8 (stray, truncated or overlong sequences, encoded surrogates) are passed
// through one by one, each counting as one character, so no input is lost or reinterpreted.
class Utf8 {
public:
    // `text` upper-cased by the Unicode simple case mapping (ё→Ё, ґ→Ґ, є→Є, і→І, ї→Ї; the
    // apostrophes ' ʼ ’ stay as they are).
    static std::string ToUpper(std::string_view text);

    // `text` in Unicode normal form C (a letter and its combining mark become one code
    // point, as file names of the content are written: "И" + U+0306 → "Й").
    static std::string ToNFC(std::string_view text);

    // One string per character (code point) of `text`, in order.
    static std::vector<std::string> Characters(std::string_view text);

    // `text` without surrounding ASCII white space (space, tab, CR, LF, VT, FF).
    static std::string_view Trim(std::string_view text);

    // Number of characters (code points) of `text`.
    static size_t Length(std::string_view text);

    // `text` with the space after each one-letter word (і, в, и, а, я, ...) made a no-break
    // space (U+00A0), so a line never ends on such a word: it goes on with the next one.
    static std::string KeepShortWordsWithNext(std::string_view text);

    // `text` as a primer prints it: each typewriter apostrophe (') as the letter apostrophe
    // ʼ (U+02BC), so Хом'як shows as Хомʼяк. For drawing only: stored names and resource
    // keys keep the ASCII one.
    static std::string TypographicApostrophes(std::string_view text);

    // Every occurrence of `from` in `text` replaced by `to`.
    static std::string ReplaceAll(std::string_view text, std::string_view from,
                                  std::string_view to);
};

}  // namespace grovekeep
