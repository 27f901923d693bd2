#pragma once

#include <optional>
#include <string_view>

namespace grovekeep {

// Cached access to settings in the preference store. The caller owns a process-wide cache
// cell per key; once the cell holds a value the store is not read again for that key, so a
// cell and its key must only be changed through these functions. Booleans are stored as
// integers, 1 for true and 0 for false; any non-zero integer reads as true.
class MyPP {
public:
    // The cell's value; on an empty cell the stored value (or `defaultValue`) fills it.
    // Nothing is written: an absent key stays absent.
    static bool GetBoolValue(std::string_view paramName, std::optional<bool>& paramVar,
                             bool defaultValue);
    // Fills the cell, stores 1 or 0 and flushes the store at once.
    static void SetBoolValue(std::string_view paramName, std::optional<bool>& paramVar, bool value);
    // As GetBoolValue, for an integer stored unchanged.
    static int GetIntValue(std::string_view paramName, std::optional<int>& paramVar,
                           int defaultValue);
    // As SetBoolValue, for an integer stored unchanged.
    static void SetIntValue(std::string_view paramName, std::optional<int>& paramVar, int value);
};

}  // namespace grovekeep
