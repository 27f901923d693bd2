/*
 * Puts an optional cache cell, owned by the caller, in front of one preference key. Getters fill
 * an empty cell from the store and answer from it afterwards; setters change the cell and the
 * store together and flush.
 */
#include "game/state/MyPP.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"

namespace grovekeep {

bool MyPP::GetBoolValue(std::string_view paramName, std::optional<bool>& paramVar,
                        bool defaultValue) {
    // Tests whether the cell is filled, not the bool inside it, so a cached false is not read
    // again.
    if (!paramVar)
        paramVar = engine::PlayerPrefs::GetInt(std::string(paramName), defaultValue ? 1 : 0) != 0;
    return *paramVar;
}

void MyPP::SetBoolValue(std::string_view paramName, std::optional<bool>& paramVar, bool value) {
    paramVar = value;
    engine::PlayerPrefs::SetInt(std::string(paramName), value ? 1 : 0);
    engine::PlayerPrefs::Save();
}

int MyPP::GetIntValue(std::string_view paramName, std::optional<int>& paramVar, int defaultValue) {
    // A default used here stays in the cell, so a later call with another default still gets the
    // first one.
    if (!paramVar) paramVar = engine::PlayerPrefs::GetInt(std::string(paramName), defaultValue);
    return *paramVar;
}

void MyPP::SetIntValue(std::string_view paramName, std::optional<int>& paramVar, int value) {
    paramVar = value;
    engine::PlayerPrefs::SetInt(std::string(paramName), value);
    engine::PlayerPrefs::Save();
}

}  // namespace grovekeep
