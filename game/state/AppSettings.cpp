/*
 * Serves four stored on/off settings and one remote one. Each stored setting has an optional cell
 * in a process-wide State; its getter and setter hand that cell and its key to MyPP, which fills
 * an empty cell from the preference store and writes a new value to both. The parental-gate flag
 * uses neither the cells nor the store key and is asked of MyRS at each call.
 */
#include "game/state/AppSettings.h"

#include <optional>

#include "engine/core/ProcessState.h"
#include "engine/platform/Application.h"
#include "game/services/MyRS.h"
#include "game/state/MyPP.h"

namespace grovekeep {

namespace {

// An empty cell means "not read yet in this process", which differs from a stored false.
struct State {
    std::optional<bool> usePhonics;
    std::optional<bool> assembleLettersInSeries;
    std::optional<bool> useAmericanZ;
    std::optional<bool> analytics;
};

State& Raw() {
    static State state;
    return state;
}
// The reset only empties the cells; stored values stay, and the next getter reads them again.
const engine::ProcessStateEntry kReset{"AppSettings", engine::ProcessLayer::Game,
                                       [] { Raw() = State{}; }};

}  // namespace

bool AppSettings::UsePhonics() {
    return MyPP::GetBoolValue(kUsePhonicsKey, Raw().usePhonics, false);
}

void AppSettings::SetUsePhonics(bool value) {
    MyPP::SetBoolValue(kUsePhonicsKey, Raw().usePhonics, value);
}

bool AppSettings::AssembleLettersInSeries() {
    return MyPP::GetBoolValue(kAssembleLettersInSeriesKey, Raw().assembleLettersInSeries, false);
}

void AppSettings::SetAssembleLettersInSeries(bool value) {
    MyPP::SetBoolValue(kAssembleLettersInSeriesKey, Raw().assembleLettersInSeries, value);
}

bool AppSettings::UseAmericanZ() {
    State& s = Raw();
    // The device language is asked only while the cell is empty.
    if (s.useAmericanZ) return *s.useAmericanZ;
    // Serves as the default for an absent key. MyPP keeps it in the cell without storing it, so a
    // later process asks the device again until SetUseAmericanZ has stored a choice.
    const bool englishDevice =
        engine::Application::systemLanguage() == engine::SystemLanguage::English;
    return MyPP::GetBoolValue(kUseAmericanZKey, s.useAmericanZ, englishDevice);
}

void AppSettings::SetUseAmericanZ(bool value) {
    MyPP::SetBoolValue(kUseAmericanZKey, Raw().useAmericanZ, value);
}

bool AppSettings::Analytics() {
    return MyPP::GetBoolValue(kAnalyticsKey, Raw().analytics, true);
}

void AppSettings::SetAnalytics(bool value) {
    MyPP::SetBoolValue(kAnalyticsKey, Raw().analytics, value);
}

bool AppSettings::UseParentalGateLink() {
    return MyRS::GetBool(MyRS::kUseParentalGateLink, MyRS::kUseParentalGateLinkDefault, true);
}

}  // namespace grovekeep
