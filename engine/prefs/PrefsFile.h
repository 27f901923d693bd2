#pragma once
// PrefsFile: the layout of the preferences file — {"version": 1, "ints": {...},
// "floats": {...}, "strings": {...}} — read into typed values and written back. A value of
// the wrong type, an integer outside 32 bits or a number past float range is skipped with
// a warning (it would otherwise wrap or turn into inf).
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>

namespace engine {

class PrefsFile {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Adds the values of `j` to `out`; false when `j` is not laid out as a preferences file.
    static bool ParseInto(const nlohmann::json& j, Values& out);
    // The file's text; throws nlohmann::json::type_error for a string that is not UTF-8.
    static std::string Serialize(const Values& values);
};

}  // namespace engine
