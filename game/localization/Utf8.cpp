#include "game/localization/Utf8.h"

#include <utf8proc.h>

#include "engine/core/Unicode.h"

namespace grovekeep {

namespace {

// One step through `text` from byte `at`: the code point and its byte length, or, for a byte
// that does not start a valid sequence (stray, truncated, overlong, a surrogate), that one
// byte with codePoint -1.
struct Step {
    // Negative for a bad byte; callers test the sign before they use it.
    utf8proc_int32_t codePoint;
    size_t length;
};
// `at` must lie inside `text`: at the very end the library reads nothing and returns 0, which
// would come back as a bad byte one long.
Step Next(std::string_view text, size_t at) {
    utf8proc_int32_t cp = -1;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at);
    const utf8proc_ssize_t n =
        utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - at), &cp);
    // The length is 1 even here, so the callers' loops move forward on bad input and end.
    if (n <= 0) return {-1, 1};
    return {cp, static_cast<size_t>(n)};
}

void Append(utf8proc_int32_t cp, std::string& out) {
    utf8proc_uint8_t buffer[4];
    const utf8proc_ssize_t n = utf8proc_encode_char(cp, buffer);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n));
}

// NFC of a run of valid UTF-8 (unchanged if the library refuses it).
void AppendComposed(std::string_view run, std::string& out) {
    if (run.empty()) return;
    if (auto composed = engine::Unicode::Nfc(run))
        out += *composed;
    else
        out.append(run);
}

// The range covers codes 9 to 13. Bytes of multi-byte characters fall outside it, so Trim cannot
// cut into a letter.
bool IsAsciiWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsLetter(utf8proc_int32_t cp) {
    if (cp < 0) return false;
    switch (utf8proc_category(cp)) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
            return true;
        default:
            return false;
    }
}

// What may stand before a word: white space (the no-break space too) or an opening mark.
bool StartsAWord(utf8proc_int32_t cp) {
    if (cp < 0) return false;
    if (cp == 0xA0 || (cp < 0x80 && IsAsciiWhite(static_cast<char>(cp)))) return true;
    const utf8proc_category_t c = utf8proc_category(cp);
    return c == UTF8PROC_CATEGORY_PS || c == UTF8PROC_CATEGORY_PI || c == UTF8PROC_CATEGORY_PD;
}

}  // namespace

std::string Utf8::ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const Step step = Next(text, i);
        if (step.codePoint < 0)
            out.push_back(text[i]);  // not UTF-8: kept as it is
        else
            Append(utf8proc_toupper(step.codePoint), out);
        i += step.length;
    }
    return out;
}

std::string Utf8::ToNFC(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Composition needs neighbouring code points together, so valid bytes gather from here until a
    // bad byte ends the run. In "a", 0xFF, "b" the run "a" is composed at i = 1, the byte is
    // copied, and runStart becomes 2; "b" is composed after the loop.
    size_t runStart = 0;
    for (size_t i = 0; i < text.size();) {
        const Step step = Next(text, i);
        if (step.codePoint < 0) {
            AppendComposed(text.substr(runStart, i - runStart), out);
            out.push_back(text[i]);
            runStart = i + 1;
        }
        i += step.length;
    }
    AppendComposed(text.substr(runStart), out);
    return out;
}

std::vector<std::string> Utf8::Characters(std::string_view text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const size_t length = Next(text, i).length;
        out.emplace_back(text.substr(i, length));
        i += length;
    }
    return out;
}

// The result is a view into the caller's text and is valid only as long as that text.
std::string_view Utf8::Trim(std::string_view text) {
    while (!text.empty() && IsAsciiWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiWhite(text.back())) text.remove_suffix(1);
    return text;
}

size_t Utf8::Length(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += Next(text, i).length) ++count;
    return count;
}

std::string Utf8::KeepShortWordsWithNext(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    bool afterWordStart = true;  // the code point before may begin a word (the text's start)
    bool oneLetter = false;      // the code point before is a letter that began its word
    for (size_t i = 0; i < text.size();) {
        const Step step = Next(text, i);
        if (step.codePoint == ' ' && oneLetter)
            Append(0xA0, out);
        else
            out.append(text.substr(i, step.length));
        oneLetter = afterWordStart && IsLetter(step.codePoint);
        afterWordStart = StartsAWord(step.codePoint);
        i += step.length;
    }
    return out;
}

std::string Utf8::TypographicApostrophes(std::string_view text) {
    return ReplaceAll(text, "'", "\u02BC");
}

std::string Utf8::ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    // An empty `from` is found at every position with length 0, so the loop below would never
    // advance.
    if (from.empty()) return std::string(text);
    size_t pos = 0;
    while (true) {
        const size_t found = text.find(from, pos);
        if (found == std::string_view::npos) break;
        out.append(text.substr(pos, found - pos));
        out.append(to);
        // The search goes on behind the match in the source, so inserted text is not searched
        // again: "aaa" with "aa" replaced by "b" gives "ba".
        pos = found + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

}  // namespace grovekeep
