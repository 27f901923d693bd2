/*
 * Drives a real toggle that carries the settings handler and the sound component, then checks the
 * stored setting, the preferences file and the audio timeline after each change. Two helpers map a
 * setting to its AppSettings getter and key, so a single loop can cover the three values.
 * Persistence is tested by resetting the process state and building a second checkbox over the
 * same file. The resource root and system language are set before a checkbox is built.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ProcessState.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/localization/MyLang.h"
#include "game/state/AppSettings.h"
#include "game/state/PlayCheckboxSound.h"
#include "game/state/SettingsCheckboxesHandler.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
namespace {

using Setting = SettingsCheckboxesHandler::SettingsValues;

class SettingsCheckboxesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(SourceAssets());
        engine::Application::SetSystemLanguageOverride("Russian");
    }

    // A checkbox as the settings dialog builds it: stored state first, then its sound.
    static engine::Toggle* Checkbox(Setting setting) {
        auto* go = engine::GameObject::Create<engine::RectTransform>("Checkbox");
        auto* toggle = go->AddComponent<engine::Toggle>();
        // Starts from off, so a toggle seen on in the second run can only have got that state from
        // the stored setting.
        toggle->SetIsOnWithoutNotify(false);
        go->AddComponent<SettingsCheckboxesHandler>(setting);
        go->AddComponent<PlayCheckboxSound>("checkboxOn", "checkboxOff");
        return toggle;
    }
    // Reads the file from disk instead of asking PlayerPrefs, so a value held only in memory is
    // not seen. A file that does not exist yet gives an empty string.
    std::string PrefsFile() const {
        std::ifstream in(prefsPath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static bool Stored(Setting setting) {
        switch (setting) {
            case Setting::UseAmericanZ:
                return AppSettings::UseAmericanZ();
            case Setting::Phonics:
                return AppSettings::UsePhonics();
            case Setting::assembleLettersInSeries:
                return AppSettings::AssembleLettersInSeries();
        }
        return false;
    }
    static const char* Key(Setting setting) {
        switch (setting) {
            case Setting::UseAmericanZ:
                return AppSettings::kUseAmericanZKey;
            case Setting::Phonics:
                return AppSettings::kUsePhonicsKey;
            case Setting::assembleLettersInSeries:
                return AppSettings::kAssembleLettersInSeriesKey;
        }
        return "";
    }
};

TEST_F(SettingsCheckboxesTest, EachCheckboxShowsWritesAndFlushesItsOwnSettingWithASound) {
    for (Setting setting :
         {Setting::UseAmericanZ, Setting::Phonics, Setting::assembleLettersInSeries}) {
        SCOPED_TRACE(Key(setting));
        // Taken before the checkbox is built, so a write during construction or in the first frame
        // shows up as a difference.
        const std::string before = PrefsFile();
        auto* box = Checkbox(setting);
        StepFrames(1);
        EXPECT_EQ(engine::Audio::timeline().entries().size(), 0u) << "opening is silent";
        EXPECT_EQ(PrefsFile(), before) << "opening writes nothing";

        box->SetIsOn(true);
        EXPECT_TRUE(Stored(setting));
        // back() on an empty vector is undefined, so the test stops here if no sound was logged.
        ASSERT_FALSE(engine::Audio::timeline().entries().empty());
        EXPECT_EQ(engine::Audio::timeline().ClipNames().back(), "checkboxOn");
        // The quotes around the key keep a longer key that merely contains this one from matching.
        EXPECT_NE(PrefsFile().find(std::string("\"") + Key(setting) + "\""), std::string::npos)
            << "flushed at once";

        // A second run over the same file: the dialog shows the stored state.
        engine::ProcessState::ResetAll();
        // Path and root are set again after the reset and before the second checkbox exists, so
        // that it reads what the first one wrote.
        engine::PlayerPrefs::SetPath(prefsPath());
        engine::Resources::SetRoot(SourceAssets());
        auto* again = Checkbox(setting);
        StepFrames(1);
        EXPECT_TRUE(again->isOn());
        EXPECT_TRUE(Stored(setting));
        again->SetIsOn(false);
        ASSERT_FALSE(engine::Audio::timeline().entries().empty());
        EXPECT_FALSE(Stored(setting));
        EXPECT_EQ(engine::Audio::timeline().ClipNames().back(), "checkboxOff");
        // The next pass expects an empty timeline when its checkbox opens.
        engine::Audio::timeline().Clear();
    }
}

TEST_F(SettingsCheckboxesTest, AUkrainianLearnerHearsTheUkrainianClips) {
    // The fixture's system language is Russian, so Ukrainian clips can only come from this choice.
    MyLang::SetUI_Language(LangCode::UK);
    auto* box = Checkbox(Setting::Phonics);
    StepFrames(1);
    box->SetIsOn(true);
    box->SetIsOn(false);
    // Clip names are the same in each language; only the file path checked below tells them apart.
    EXPECT_EQ(engine::Audio::timeline().ClipNames(),
              (std::vector<std::string>{"checkboxOn", "checkboxOff"}));
    auto* sound = box->GetComponent<PlayCheckboxSound>();
    for (const auto& clip : {sound->audioChecked, sound->audioUnchecked}) {
        ASSERT_TRUE(clip);
        EXPECT_NE(clip->file().string().find("Sounds-UK"), std::string::npos) << clip->file();
    }
}

TEST_F(SettingsCheckboxesTest, AnUnknownSettingIsLoggedAndWritesNothing) {
    engine::LogCapture log;
    auto* go = engine::GameObject::Create<engine::RectTransform>("Checkbox");
    auto* toggle = go->AddComponent<engine::Toggle>();
    go->AddComponent<SettingsCheckboxesHandler>(static_cast<Setting>(7));
    // Flips whatever state the toggle has, so the change is a real one.
    toggle->SetIsOn(!toggle->isOn());
    // No frame is stepped, so both messages come from adding the handler and flipping the toggle.
    EXPECT_EQ(log.Count("SettingsCheckboxesHandler - unknown valueToChange"), 2);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(AppSettings::kUsePhonicsKey));
}

}  // namespace
}  // namespace grovekeep
