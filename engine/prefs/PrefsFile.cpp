/*
 * Converts between parsed JSON and a map of typed values, and judges whether some bytes came from
 * this layout. ParseInto takes a value's type from the section it sits in, and Serialize puts each
 * value back into the section of its type, so types survive a round trip. LooksOurs falls back to
 * the raw text when parsing failed, which it learns from a discarded value. The functions share no
 * state.
 */
#include "engine/prefs/PrefsFile.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

// A missing section is skipped, but one that is not an object ends the parse with false, and `out`
// keeps what earlier sections added. A key present in two sections ends up with the later one's
// value.
bool PrefsFile::ParseInto(const nlohmann::json& j, Values& out) {
    if (!j.is_object()) return false;
    for (const auto& [section, kind] :
         {std::pair{"ints", 0}, std::pair{"floats", 1}, std::pair{"strings", 2}}) {
        if (!j.contains(section)) continue;
        const auto& obj = j[section];
        if (!obj.is_object()) return false;
        for (const auto& [key, v] : obj.items()) {
            // Unsigned numbers are compared as uint64_t, since one past the int64_t range would
            // turn negative if read as signed: 3000000000 is skipped, 2147483647 is kept.
            if (kind == 0 && v.is_number_integer()) {
                // Out of 32 bits would wrap into another value; the default is safer.
                bool fits = v.is_number_unsigned()
                                ? v.get<uint64_t>() <= uint64_t{INT32_MAX}
                                : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
                if (fits)
                    out[key] = static_cast<int>(v.get<int64_t>());
                else
                    Log::Warning("PlayerPrefs: key '{}' in '{}' is outside 32 bits; skipped", key,
                                 section);
            } else if (kind == 1 && v.is_number()) {
                double d = v.get<double>();
                if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
                    out[key] = static_cast<float>(d);
                else
                    Log::Warning("PlayerPrefs: key '{}' in '{}' is too large for a float; skipped",
                                 key, section);
            } else if (kind == 2 && v.is_string())
                out[key] = v.get<std::string>();
            else
                Log::Warning("PlayerPrefs: key '{}' in '{}' has a wrong value; skipped", key,
                             section);
        }
    }
    return true;
}

bool PrefsFile::LooksOurs(std::string_view bytes, const nlohmann::json& j) {
    static constexpr std::string_view kSections[] = {"version", "ints", "floats", "strings"};
    if (j.is_object()) {
        if (j.empty()) return true;
        for (std::string_view section : kSections)
            if (j.contains(section)) return true;
        return false;
    }
    if (!j.is_discarded()) return false;  // JSON, but not an object
    // The explicit length 5 keeps the NUL in the set; a plain literal would end before it.
    const size_t start = bytes.find_first_not_of(std::string_view(" \t\r\n\0", 5));
    if (start == std::string_view::npos) return true;  // empty or zeroed
    // Serialize writes "{", a line break, blanks and the first section's name.
    std::string_view rest = bytes.substr(start);
    if (!rest.starts_with('{')) return false;
    rest.remove_prefix(1);
    const size_t name = rest.find_first_not_of(" \t\r\n");
    if (name == std::string_view::npos) return true;  // "{" and nothing after it
    rest.remove_prefix(name);
    // For a text cut to {"ver the rest is "ver, shorter than the quoted "version" and a prefix of
    // it, so it matches.
    for (std::string_view section : kSections) {
        const std::string quoted = "\"" + std::string(section) + "\"";
        // A cut may fall inside the name itself.
        if (rest.size() < quoted.size() ? quoted.starts_with(rest) : rest.starts_with(quoted))
            return true;
    }
    return false;
}

std::string PrefsFile::Serialize(const Values& values) {
    nlohmann::json ints = nlohmann::json::object(), floats = nlohmann::json::object(),
                   strings = nlohmann::json::object();
    for (const auto& [key, v] : values) {
        if (auto* i = std::get_if<int>(&v)) ints[key] = *i;
        // Widening to double is exact, so ParseInto's cast restores the same float; infinity and
        // NaN are dumped as null.
        if (auto* f = std::get_if<float>(&v)) floats[key] = *f;
        if (auto* str = std::get_if<std::string>(&v)) strings[key] = *str;
    }
    nlohmann::json j = {{"version", 1}, {"ints", ints}, {"floats", floats}, {"strings", strings}};
    return j.dump(2) + "\n";
}

}  // namespace engine
