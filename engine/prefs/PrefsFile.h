#pragma once
// PrefsFile: the layout of the preferences file — {"version": 1, "ints": {...},
// "floats": {...}, "strings": {...}} — read into typed values and written back. A value of
// the wrong type, an integer outside 32 bits or a number past float range is skipped with
// a warning (it would otherwise wrap or turn into inf).
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PrefsFile {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Adds the values of `j` to `out`; false when `j` is not laid out as a preferences file.
    static bool ParseInto(const nlohmann::json& j, Values& out);
    // Whether `bytes` (parsed as `j`, discarded when not JSON) is a file this layout wrote,
    // whole or damaged: an object that is empty or has one of its sections; an empty or
    // zeroed file (what a crash can leave); or the start of its text cut short. Anything
    // else (a script, a JSON array, another program's object) is someone else's file.
    static bool LooksOurs(std::string_view bytes, const nlohmann::json& j);
    // The file's text; throws nlohmann::json::type_error for a string that is not UTF-8.
    static std::string Serialize(const Values& values);
};

}  // namespace engine
