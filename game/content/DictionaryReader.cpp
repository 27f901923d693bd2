#include "game/content/DictionaryReader.h"

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "game/localization/Utf8.h"

namespace grovekeep {

namespace {

constexpr std::string_view kCurrencySign = "\xC2\xA4";  // ¤, the invariant culture's
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Splits at `separator` into at most two pieces, dropping empty pieces: "=a=b" gives
// ("a", "b"), "a==b" gives ("a", "b"), "a=" gives ("a").
std::vector<std::string_view> SplitInTwo(std::string_view line, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= line.size()) {
        if (pieces.size() == 1) {
            // The rest is the second piece, after any separators that directly follow.
            while (start < line.size() && line[start] == separator) ++start;
            if (start < line.size()) pieces.push_back(line.substr(start));
            break;
        }
        const size_t found = line.find(separator, start);
        const size_t end = found == std::string_view::npos ? line.size() : found;
        if (end > start) pieces.push_back(line.substr(start, end - start));
        if (found == std::string_view::npos) break;
        start = found + 1;
    }
    return pieces;
}

}  // namespace

DictionaryReader::DictionaryReader(const engine::TextAsset* asset)
    : DictionaryReader(asset != nullptr ? asset->bytes() : std::string()) {}

DictionaryReader::DictionaryReader(std::string bytes) : mBuffer(std::move(bytes)) {
    // A byte order mark would otherwise become part of the first key.
    if (std::string_view(mBuffer).starts_with(kByteOrderMark)) mOffset = kByteOrderMark.size();
}

std::optional<std::string> DictionaryReader::ReadLine() {
    while (mOffset < mBuffer.size() && static_cast<unsigned char>(mBuffer[mOffset]) < 32) ++mOffset;
    if (mOffset >= mBuffer.size()) {
        mOffset = mBuffer.size();
        return std::nullopt;
    }
    const size_t start = mOffset;
    while (mOffset < mBuffer.size() && mBuffer[mOffset] != '\n' && mBuffer[mOffset] != '\r')
        ++mOffset;
    std::string line = mBuffer.substr(start, mOffset - start);
    if (mOffset < mBuffer.size()) ++mOffset;  // past the line end
    return line;
}

std::unordered_map<std::string, float> DictionaryReader::ReadDictionaryFloat() {
    std::unordered_map<std::string, float> entries;
    while (const std::optional<std::string> line = ReadLine()) {
        if (line->starts_with("//")) continue;
        const std::vector<std::string_view> pieces = SplitInTwo(*line, '=');
        if (pieces.size() != 2) continue;
        const std::string key(Utf8::Trim(pieces[0]));
        const std::string value = Utf8::ReplaceAll(Utf8::Trim(pieces[1]), "\\n", "\n");
        if (const std::optional<float> number = ParseFloatAnyStyle(value)) entries[key] = *number;
    }
    return entries;
}

std::optional<float> DictionaryReader::ParseFloatAnyStyle(std::string_view text) {
    bool hasSign = false;  // a sign or an opening parenthesis was read
    bool inParens = false;
    bool hasCurrency = false;
    bool negative = false;
    size_t p = 0;
    const auto at = [&](size_t i) { return i < text.size() ? text[i] : '\0'; };
    // A sign or the currency sign at p, taken once each, before or after the digits.
    const auto takeSignOrCurrency = [&] {
        if (!hasSign && (text[p] == '+' || text[p] == '-')) {
            hasSign = true;
            negative = text[p] == '-';
            ++p;
            return true;
        }
        if (!hasCurrency && text.substr(p).starts_with(kCurrencySign)) {
            hasCurrency = true;
            p += kCurrencySign.size();
            return true;
        }
        return false;
    };

    // Leading part: white space (not right after a bare sign), one sign or "(", one "¤".
    while (p < text.size()) {
        const char c = text[p];
        if (IsWhite(c) && !(hasSign && !hasCurrency)) {
            ++p;
        } else if (!hasSign && c == '(') {
            hasSign = inParens = negative = true;
            ++p;
        } else if (!takeSignOrCurrency()) {
            break;
        }
    }

    // Digits with group commas (after the first digit, before the point) and one point.
    std::string integerDigits;
    std::string fractionDigits;
    bool hasDigits = false;
    bool hasPoint = false;
    while (p < text.size()) {
        const char c = text[p];
        if (IsDigit(c)) {
            hasDigits = true;
            (hasPoint ? fractionDigits : integerDigits).push_back(c);
        } else if (c == '.' && !hasPoint) {
            hasPoint = true;
        } else if (c == ',' && hasDigits && !hasPoint) {
            // a digit-group separator: no value of its own
        } else {
            break;
        }
        ++p;
    }
    if (!hasDigits) return std::nullopt;

    // Exponent: "e" or "E", an optional sign, digits; without digits the "e" is not taken.
    long exponent = 0;
    if (at(p) == 'e' || at(p) == 'E') {
        size_t q = p + 1;
        bool negativeExponent = false;
        if (at(q) == '+' || at(q) == '-') {
            negativeExponent = at(q) == '-';
            ++q;
        }
        if (IsDigit(at(q))) {
            while (IsDigit(at(q))) {
                if (exponent < 100000) exponent = exponent * 10 + (at(q) - '0');
                ++q;
            }
            if (negativeExponent) exponent = -exponent;
            p = q;
        }
    }

    // Trailing part: white space, a sign when none led, ")" closing a "(", one "¤".
    while (p < text.size()) {
        const char c = text[p];
        if (IsWhite(c)) {
            ++p;
        } else if (c == ')' && inParens) {
            inParens = false;
            ++p;
        } else if (!takeSignOrCurrency()) {
            break;
        }
    }
    while (p < text.size() && text[p] == '\0') ++p;
    if (p != text.size() || inParens) return std::nullopt;

    const std::string number = (integerDigits.empty() ? "0" : integerDigits) + "." +
                               (fractionDigits.empty() ? "0" : fractionDigits) + "e" +
                               std::to_string(exponent);
    // strtof_l in the "C" locale rounds correctly, as float from_chars does (which the
    // web build's libc++ 13 lacks), and no LC_NUMERIC of the process changes the point.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    char* end = nullptr;
    const float value = strtof_l(number.c_str(), &end, cLocale);
    if (end != number.c_str() + number.size()) return std::nullopt;
    // Too small rounds to zero (or to the nearest subnormal); too large is no usable number.
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace grovekeep
