#pragma once

namespace grovekeep {

// The user's spelling settings, cached over the preference store (see MyPP). Read afresh
// at each use, so a change in the settings dialog applies at the next tap or word.
class AppSettings {
public:
    static constexpr const char* kUsePhonicsKey = "UsePhonics";
    static constexpr const char* kAssembleLettersInSeriesKey = "AssembleLettersInSeries";
    static constexpr const char* kUseAmericanZKey = "UseAmericanZ";
    static constexpr const char* kAnalyticsKey = "Analytics";
    static constexpr const char* kSoundOnKey = "SoundOn";
    static constexpr const char* kSoundVolumeKey = "SoundVolume";

    // Spell finished words and tapped letters by phonemes instead of letter names (default false).
    static bool UsePhonics();
    static void SetUsePhonics(bool value);
    // A slot accepts its letter only after the slot before it is filled (default false).
    static bool AssembleLettersInSeries();
    static void SetAssembleLettersInSeries(bool value);
    // Stored and reported only; defaults to (device language is English) while never written.
    static bool UseAmericanZ();
    static void SetUseAmericanZ(bool value);
    // Usage events are kept in the local analytics file (default true; stored).
    static bool Analytics();
    static void SetAnalytics(bool value);
    // The game sounds (default true) at SoundVolume (in [0, 1], default 1); both stored and
    // obeyed at once by every sound (the engine's master volume).
    static bool SoundOn();
    static void SetSoundOn(bool value);
    static float SoundVolume();
    // `save` false keeps the value in memory and the preference store without flushing it
    // (a slider being dragged); the next save writes it.
    static void SetSoundVolume(float value, bool save = true);
    // Sound on to off or back (the M key); logs the new state.
    static void ToggleSound();
    // Hands the stored sound settings to the engine (each scene does at its start).
    static void ApplySound();
    // Store links of the cross-promotion panel pass the parental gate: the remote setting
    // "UseParentalGateLink", true until remote settings say otherwise.
    static bool UseParentalGateLink();
};

}  // namespace grovekeep
