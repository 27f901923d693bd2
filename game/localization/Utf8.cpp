#include "game/localization/Utf8.h"

#include <cstdint>

namespace grovekeep {

namespace {

// Byte length of the sequence that starts at text[i]; 1 for a stray or truncated byte.
size_t SequenceLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
    }
    if (i + length > text.size()) return 1;
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

uint32_t Decode(std::string_view sequence) {
    const auto b = [&](size_t k) {
        return static_cast<uint32_t>(static_cast<unsigned char>(sequence[k]));
    };
    switch (sequence.size()) {
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) |
                   (b(3) & 0x3F);
        default:
            return b(0);
    }
}

void Encode(uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

uint32_t UpperCodePoint(uint32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 0x20;
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;  // Latin-1
    if (cp == 0xFF) return 0x178;
    if (cp >= 0x430 && cp <= 0x44F) return cp - 0x20;  // а..я
    if (cp >= 0x450 && cp <= 0x45F) return cp - 0x50;  // ѐ..џ, incl. ё є і ї
    // Extended Cyrillic comes in upper/lower pairs (ґ is 0x491).
    if ((cp >= 0x460 && cp <= 0x481) || (cp >= 0x48A && cp <= 0x4BF) ||
        (cp >= 0x4D0 && cp <= 0x52F)) {
        return (cp % 2 == 1) ? cp - 1 : cp;
    }
    if (cp >= 0x4C1 && cp <= 0x4CE) return (cp % 2 == 0) ? cp - 1 : cp;
    if (cp == 0x4CF) return 0x4C0;
    return cp;
}

bool IsAsciiWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::string Utf8::ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceLength(text, i);
        const std::string_view sequence = text.substr(i, length);
        if (length == 1 && static_cast<unsigned char>(sequence[0]) >= 0x80) {
            out.append(sequence);  // stray byte: keep as it is
        } else {
            Encode(UpperCodePoint(Decode(sequence)), out);
        }
        i += length;
    }
    return out;
}

std::vector<std::string> Utf8::Characters(std::string_view text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceLength(text, i);
        out.emplace_back(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string_view Utf8::Trim(std::string_view text) {
    while (!text.empty() && IsAsciiWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiWhite(text.back())) text.remove_suffix(1);
    return text;
}

size_t Utf8::Length(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += SequenceLength(text, i)) ++count;
    return count;
}

std::string Utf8::ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    if (from.empty()) return std::string(text);
    size_t pos = 0;
    while (true) {
        const size_t found = text.find(from, pos);
        if (found == std::string_view::npos) break;
        out.append(text.substr(pos, found - pos));
        out.append(to);
        pos = found + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

}  // namespace grovekeep
