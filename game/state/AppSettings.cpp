/*
 * Serves the user's settings from a cache held in front of the preference store. The boolean
 * settings hand their cache cell, key and default to MyPP, while the volume fills its own cell and
 * limits its range. Both sound setters end in ApplySound, which combines the switch and the volume
 * into one master volume for the engine.
 */
#include "game/state/AppSettings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/MyRS.h"
#include "game/state/MyPP.h"

namespace grovekeep {

namespace {

// An empty cell means no value is cached yet, which keeps that case apart from a cached false or
// 0.
struct State {
    std::optional<bool> usePhonics;
    std::optional<bool> assembleLettersInSeries;
    std::optional<bool> useAmericanZ;
    std::optional<bool> analytics;
    std::optional<bool> soundOn;
    std::optional<float> soundVolume;
};

State& Raw() {
    // A function-local static is built on the first call, so the state is ready even for code that
    // runs during static initialisation.
    static State state;
    return state;
}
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

bool AppSettings::SoundOn() {
    return MyPP::GetBoolValue(kSoundOnKey, Raw().soundOn, true);
}

void AppSettings::SetSoundOn(bool value) {
    MyPP::SetBoolValue(kSoundOnKey, Raw().soundOn, value);
    // Must follow the write, because ApplySound reads the setting back through SoundOn.
    ApplySound();
}

float AppSettings::SoundVolume() {
    State& s = Raw();
    if (!s.soundVolume) {
        const float stored = engine::PlayerPrefs::GetFloat(kSoundVolumeKey, 1.0f);
        // A hand-edited file may hold anything: keep within what the slider can show.
        s.soundVolume = std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : 1.0f;
    }
    return *s.soundVolume;
}

void AppSettings::SetSoundVolume(float value, bool save) {
    // std::clamp would return NaN unchanged, so finiteness is tested first: 1.7 becomes 1, -0.2
    // becomes 0, and NaN or an infinity becomes 1.
    value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
    Raw().soundVolume = value;
    engine::PlayerPrefs::SetFloat(kSoundVolumeKey, value);
    if (save) engine::PlayerPrefs::Save();
    ApplySound();
}

void AppSettings::ToggleSound() {
    SetSoundOn(!SoundOn());
    engine::Log::Info("Sound: {}", SoundOn() ? "on" : "off");
}

void AppSettings::ApplySound() {
    // Muting sends 0 but leaves the stored volume alone, so switching the sound back on restores
    // the earlier level, such as 0.6.
    engine::Audio::SetMasterVolume(SoundOn() ? SoundVolume() : 0.0f);
}

bool AppSettings::UseParentalGateLink() {
    return MyRS::GetBool(MyRS::kUseParentalGateLink, MyRS::kUseParentalGateLinkDefault, true);
}

}  // namespace grovekeep
