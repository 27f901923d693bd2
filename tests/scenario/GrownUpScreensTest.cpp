// The grown-up screens as a parent uses them, through real pointer events on the menu: the
// settings dialog behind the gate (checkboxes, the two language lists), About and its links,
// the rating and feedback dialogs and the like-question's answers; and a walk over every
// screen in both languages that finds no missing text.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/templates/DialogTemplates.h"
#include "app/templates/PopupTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/autoplay/Autoplay.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfo.h"
#include "game/gate/About.h"
#include "game/gate/AppInfo.h"
#include "game/gate/ParentalGate.h"
#include "game/gate/RateItNow.h"
#include "game/localization/MyLang.h"
#include "game/scenes/AppSceneLoader.h"
#include "game/scenes/MainCanvas.h"
#include "game/scenes/MyMenuLevel.h"
#include "game/scenes/MyPopup.h"
#include "game/scenes/MyPopupOpener.h"
#include "game/spelling/DockLetter.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/DragLetterHandler.h"
#include "game/spelling/LetterView.h"
#include "game/spelling/WordCardPlayer.h"
#include "game/state/AppSettings.h"
#include "game/state/AppVersion.h"
#include "game/study/MyPage.h"
#include "game/study/MyPageController.h"
#include "tests/scenario/MenuSceneFixture.h"

namespace grovekeep::testing {
namespace {

// Replaces the process spawner for the length of a test, so a link the game opens lands in `urls`
// and no browser starts. The helpers chain: OpenSettings calls PassGate, and a test then names the
// dialog's objects by path. An ASSERT inside a helper leaves just that helper; the test body runs
// on after it.
class GrownUpScreensTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        // Each command is answered with true and none is started; the check for an empty argv
        // guards front(). For an xdg-open command the last argument is kept, which is where the
        // link stands.
        engine::Application::SetSpawnerForTest([this](const std::vector<std::string>& argv) {
            if (!argv.empty() && argv.front() == "xdg-open") urls.push_back(argv.back());
            return true;
        });
    }
    void TearDown() override {
        // The recorder captures `this`, so it is taken out while the fixture still exists, before
        // the base class tears the engine down.
        engine::Application::SetSpawnerForTest(nullptr);
        MenuSceneTest::TearDown();
    }

    // Reads the answer from the open gate and taps one key per digit: a 4 taps
    // "ParentalGatePopup/Key4". It must be called while the gate is open; what follows the gate (a
    // dialog, a link) has happened when it returns.
    void PassGate() {
        auto* gate = engine::FindObjectOfType<ParentalGate>();
        ASSERT_NE(gate, nullptr) << "no gate is open";
        for (char d : gate->Answer()) Tap("ParentalGatePopup/Key" + std::string(1, d));
        StepSeconds(1.2f);  // the gate closes, the opener goes on 0.5 s later
    }
    // Starts from the menu with no popup in the way, since the button is pressed by a tap at its
    // place on the screen.
    void OpenSettings() {
        Tap("Settings");
        StepSeconds(0.5f);
        PassGate();
        ASSERT_NE(Named("SettingsDialog"), nullptr);
    }
    // Opens a language list of the settings dialog and taps its entry `index`.
    void Choose(const char* list, int index) {
        engine::GameObject* control = Named(list);
        ASSERT_NE(control, nullptr) << list;
        Tap(control);
        // The entries are read after the tap because the list has to be open to have them. `index`
        // counts from zero, so index 2 needs at least three entries.
        auto items = control->GetComponent<engine::Dropdown>()->listItems();
        ASSERT_GT(static_cast<int>(items.size()), index) << "the list opened";
        Tap(items[static_cast<size_t>(index)]);
    }
    // Builds the dialog straight from its template function on the main canvas, without the button
    // and the gate that lead to it in play. The half second lets it open before a test taps in it.
    void OpenDialog(engine::GameObject* (*dialog)(engine::Transform*)) {
        MyPopupOpener::CreatePopup(dialog, MainCanvas::GetCanvas(), nullptr, "", nullptr);
        StepSeconds(0.5f);
    }
    static std::string TextOf(const std::string& path) {
        engine::GameObject* go = Named(path);
        auto* text = go ? go->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Needs the menu scene to be active, as the title is not checked for null. The tests compare
    // the result by pointer, so they rely on Resources::Load returning the same sprite object for
    // the same path.
    static std::shared_ptr<engine::Sprite> MenuTitle() {
        return Named("TitleFace")->GetComponent<engine::Image>()->sprite();
    }
    // Reads the file itself and bypasses PlayerPrefs, which could answer from memory. The
    // "strings" object must exist, because a const json cannot add it on access; WritePrefs writes
    // it even when it has no entries.
    static std::string StoredString(const std::filesystem::path& prefs, const char* key) {
        std::ifstream in(prefs);
        const auto json = nlohmann::json::parse(in);
        return json["strings"].value(key, std::string("<absent>"));
    }

    std::vector<std::string> urls;  // links handed to xdg-open
};

// The play scene's current card, once its letters are out.
struct CurrentCard {
    // Both pointers stay null when no card came up in time, so a caller checks `dock` first. They
    // do not own anything and are of no use once the play scene is left.
    MyPage* page = nullptr;
    DockLetterController* dock = nullptr;
};

// Carries a test on from the menu into the play scene, so a setting can be judged by what a real
// card does with it.
class CardOnPlayScene : public GrownUpScreensTest {
protected:
    // From the menu (no popup open) into level 1 until its first card is being played.
    CurrentCard PlayLevelOne() {
        engine::PlayerPrefs::DeleteKey("Level-0-open");  // its first card again, not the next
        Tap(Levels()[0]->levelButton.get());
        // Expectations are used here because a function that returns a value cannot use ASSERT;
        // the caller asserts on `dock` instead.
        EXPECT_TRUE(RunUntil([] { return ActiveScene() == "Scene_Play"; }, 3));
        CurrentCard c;
        RunUntil(
            [&c] {
                // The controller is looked up anew in each frame, since it and its page may appear
                // some frames after the scene. The wait ends when the card's player reports that
                // it is playing; a timeout shows up as a null `dock`.
                auto* controller = engine::FindObjectOfType<MyPageController>();
                c.page = controller ? controller->CurrentPage() : nullptr;
                return c.page && c.page->wcPlayer && c.page->wcPlayer->isPlaying;
            },
            5);
        if (c.page && c.page->wcPlayer) c.dock = c.page->wcPlayer->dock.get();
        // The scene change is still fading when the first card may already play, and the fade's
        // overlay takes taps. Waiting for its end lets the pointer events that follow reach the
        // letters.
        EXPECT_TRUE(RunUntil([] { return !AppSceneLoader::isChangingScene(); }, 3));
        return c;
    }
    // An automated child assembles the card with real pointer events; the clips heard from
    // its completion to the end of its spelling.
    std::vector<std::string> AssembleAndListen(const CurrentCard& c) {
        // The child gets its own object, so that it can be removed as a whole at the end. It is
        // handed the dock, player and camera of this very card.
        auto* go = engine::GameObject::Create("TestChild");
        auto* child = go->AddComponent<Autoplay>();
        child->dock = engine::Ref<DockLetterController>(c.dock);
        child->player = c.page->wcPlayer;
        child->camera = c.page->camera;
        child->replayTap = false;
        // Holding the shared pointer keeps this card alive and its status readable, whatever the
        // player does with its own reference meanwhile.
        std::shared_ptr<WordCard> card = c.page->wcPlayer->wordCard;
        EXPECT_TRUE(
            RunUntil([&] { return card->Status() == WordCard::WordCardStatus::Complete; }, 40));
        // Taken from the audio clock, not from a frame count, to be comparable with the times in
        // the timeline. The comparison below includes equality, so a clip that starts at the
        // moment of completion is kept, while the sounds of the dragging before it are left out.
        const double completedAt = engine::Audio::Now();
        EXPECT_TRUE(RunUntil([&] { return !c.dock->isSpelling; }, 20));
        std::vector<std::string> clips;
        for (const auto& e : engine::Audio::timeline().entries())
            if (e.time >= completedAt) clips.push_back(e.clip);
        // Without this the child would stay in the scene after the listening is over.
        engine::Destroy(go);
        return clips;
    }
    // The loose letter that belongs in `slot`.
    static LetterView* LooseLetterFor(const CurrentCard& c, DockLetter* slot) {
        // Matches by character and not by identity: when a word has the same letter twice, the
        // first one in child order is returned. Children that are no draggable letters are
        // skipped, and the result is null when nothing fits.
        engine::RectTransform* parent = c.dock->DragLettersParent.get();
        for (int i = 0; parent && i < parent->childCount(); ++i) {
            auto* l = parent->GetChild(i)->GetComponent<DragLetterHandler>();
            if (l && l->Letter()->character == slot->Letter()->character) return l->Letter();
        }
        return nullptr;
    }
};

// Runs each checkbox through two rounds, on and then off, and every round goes the whole way:
// gate, dialog, tap, level, card, back to the menu. The order matters, because the fresh
// preferences make the first round start from off and the second round starts from what the first
// one stored.
TEST_F(CardOnPlayScene, EachCheckboxChangesItsSettingWithItsSoundAndTheNextCardObeysIt) {
    struct Case {
        const char* row;  // the checkbox row, named after its label's token
        // The preference the row writes: 1 when checked, 0 when unchecked.
        const char* key;
        const char* soundOn;
        const char* soundOff;
        // What the card shows of the setting.
        std::function<void(const CurrentCard&, bool on)> obeyed;
    };
    // The finished word is spelled by its reading pieces with phonics, else letter by letter
    // (Ї-жа-к: the piece ЖА, or the letters Ж and А).
    auto phonics = [this](const CurrentCard& c, bool on) {
        // The two clip checks are opposites, so a spelling that mixed pieces and single letters
        // would fail in either round. The full clip list is printed on failure.
        const auto clips = AssembleAndListen(c);
        auto heardClip = [&](const char* clip) {
            return std::find(clips.begin(), clips.end(), clip) != clips.end();
        };
        EXPECT_EQ(heardClip("ЖА"), on) << ::testing::PrintToString(clips);
        EXPECT_EQ(heardClip("Ж"), !on);
        EXPECT_TRUE(heardClip("hedgehog")) << "the word itself ends the spelling";
    };
    // In series the last slot refuses its letter while the slots before it are empty.
    auto series = [this](const CurrentCard& c, bool on) {
        StepSeconds(2);  // the letters have burst out
        // The first slot has nothing before it and so takes its letter in both modes; it shows
        // that a refusal by the last slot comes from the order and not from a wrong letter. No
        // letter is dropped here, the slots are just asked.
        DockLetter* first = c.dock->dockLetters.front().get();
        DockLetter* last = c.dock->dockLetters.back().get();
        EXPECT_TRUE(first->IsLetterAccepted(LooseLetterFor(c, first)));
        EXPECT_EQ(last->IsLetterAccepted(LooseLetterFor(c, last)), !on);
    };
    const std::vector<Case> cases = {
        {"UsePhonics", AppSettings::kUsePhonicsKey, "phonicsOn", "phonicsOff", phonics},
        {"AssembleLettersInSeries", AppSettings::kAssembleLettersInSeriesKey, "inSeriesOn",
         "inSeriesOff", series},
    };
    auto heard = [](const char* clip) { return engine::Audio::timeline().Count(clip); };
    // Each case starts from new preferences, so the setting changed by the case before it is unset
    // again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // WritePrefs replaces the whole file, a stored language included, so the language is set
        // after it. StartMenu comes last, so that the menu is built in that language.
        WritePrefs({});
        // Ukrainian: the first card, Ї-жа-к, has a piece of two letters.
        MyLang::SetUI_Language(LangCode::UK);
        StartMenu();
        for (bool on : {true, false}) {
            SCOPED_TRACE(on ? "on" : "off");
            // Counted before the dialog opens, because the sound of an earlier round may already
            // be on the timeline. A toggle that clicked while being loaded with its stored value
            // would raise the count.
            const int sounds = heard(c.soundOn) + heard(c.soundOff);
            OpenSettings();
            const std::string row = std::string("SettingsDialog/") + c.row;
            auto* toggle = Named(row)->GetComponent<engine::Toggle>();
            EXPECT_EQ(toggle->isOn(), !on) << "shows the stored setting";
            EXPECT_EQ(heard(c.soundOn) + heard(c.soundOff), sounds) << "opening is silent";
            // This can be checked in the first round alone; in the second the key exists, written
            // by the tap of the first.
            if (on) {
                EXPECT_FALSE(engine::PlayerPrefs::HasKey(c.key)) << "and writes nothing";
            }

            // One round taps the row and the other its label, which shows that a tap on the child
            // reaches the toggle as well.
            Tap(on ? row : row + "/Label");  // the whole row takes the tap
            EXPECT_EQ(toggle->isOn(), on);
            // The default of -1 tells a key that was never written from a stored 0, which matters
            // in the round that switches off.
            EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), on ? 1 : 0);
            // Each sound name belongs to one checkbox and one direction, so the count is 1 in both
            // rounds.
            EXPECT_EQ(heard(on ? c.soundOn : c.soundOff), 1);
            for (const Case& other : cases) {
                // Compares the addresses of the key names, not their text. That is enough here: an
                // entry met again holds the same pointer, and the two entries hold different
                // constants.
                if (other.key != c.key) {
                    EXPECT_EQ(engine::PlayerPrefs::GetInt(other.key, 0), 0) << other.key;
                }
            }

            Tap("SettingsDialog/OK");
            StepSeconds(1);
            // A popup still open would take the tap on the level button in PlayLevelOne.
            ASSERT_EQ(MyPopup::OpenCount(), 0);
            const CurrentCard card = PlayLevelOne();
            ASSERT_NE(card.dock, nullptr);
            c.obeyed(card, on);
            PressBack();
            // The next round taps the settings button, so the menu must be back, and the second
            // after it lets the scene change finish.
            ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Scene_Main"; }, 3));
            StepSeconds(1);
        }
    }
}

// Starts without a stored choice, so the Russian system language set by the fixture decides the
// first texts. After the tap on entry 1 it checks the same things in Ukrainian: the language
// state, the open dialog, the menu behind it, the file on disk and a menu built again later.
TEST_F(GrownUpScreensTest, TheInterfaceListSwitchesTheMenuBehindItAndTheChoiceIsKept) {
    WritePrefs({});
    StartMenu();
    EXPECT_EQ(MenuTitle(), engine::Resources::Load<engine::Sprite>("Sprites/RU/title"));
    OpenSettings();
    EXPECT_EQ(TextOf("SettingsDialog/Title"), "Настройки");
    EXPECT_EQ(TextOf("SettingsDialog/InterfaceLanguage/InterfaceLanguageList/Caption"), "Русский");

    Choose("InterfaceLanguageList", 1);
    EXPECT_EQ(MyLang::UI_Language(), LangCode::UK);
    // No learning language was chosen here: it follows the interface language.
    EXPECT_EQ(MyLang::LearningLanguage(), LangCode::UK);
    EXPECT_EQ(TextOf("SettingsDialog/Title"), "Налаштування") << "the dialog itself follows";
    EXPECT_EQ(TextOf("SettingsDialog/UsePhonics/Label"), "Читати по складах");
    EXPECT_EQ(TextOf("SettingsDialog/InterfaceLanguage/InterfaceLanguageList/Caption"),
              "Українська")
        << "the lists name the languages in the new language";
    EXPECT_EQ(TextOf("SettingsDialog/LearningLanguage/LearningLanguageList/Caption"), "Українська");
    EXPECT_EQ(MenuTitle(), engine::Resources::Load<engine::Sprite>("Sprites/UK/title"))
        << "the menu behind the dialog follows at once";
    EXPECT_EQ(StoredString(prefsPath(), "LanguageUI"), "UK") << "stored on disk at once";

    // The menu built afresh over the stored choice is Ukrainian too.
    Tap("SettingsDialog/OK");
    StepSeconds(1);
    // Going into a level and back makes the menu scene load again, so the title below comes from
    // the stored choice and not from the live switch.
    Tap(Levels()[0]->levelButton.get());
    StepSeconds(2);
    PressBack();
    StepSeconds(2);
    ASSERT_EQ(ActiveScene(), "Scene_Main");
    EXPECT_EQ(MenuTitle(), engine::Resources::Load<engine::Sprite>("Sprites/UK/title"));
}

// The back key with a language list open closes the list only; the next press the dialog.
TEST_F(GrownUpScreensTest, TheBackKeyClosesAnOpenListBeforeTheSettingsDialog) {
    WritePrefs({});
    StartMenu();
    OpenSettings();
    for (const char* name : {"InterfaceLanguageList", "LearningLanguageList"}) {
        SCOPED_TRACE(name);
        auto* list = Named(name)->GetComponent<engine::Dropdown>();
        Tap(Named(name));
        ASSERT_TRUE(list->IsExpanded());
        PressBack();
        StepSeconds(0.7f);
        EXPECT_FALSE(list->IsExpanded());
        EXPECT_NE(Named("SettingsDialog"), nullptr) << "the dialog stays";
        EXPECT_EQ(MyPopup::OpenCount(), 1);
    }
    PressBack();
    StepSeconds(0.7f);
    EXPECT_EQ(Named("SettingsDialog"), nullptr);
    EXPECT_EQ(MyPopup::OpenCount(), 0);
    EXPECT_FALSE(engine::Engine::quitRequested());
}

// The sound row: the switch and the slider are obeyed at once by the sound playing (the
// menu's music loops) and by every later one, and stored; the M key switches too.
TEST_F(GrownUpScreensTest, TheSoundSwitchTheVolumeSliderAndTheMKeyAreObeyedAtOnceAndKept) {
    WritePrefs({});
    StartMenu();
    OpenSettings();
    auto stored = [this] {
        std::ifstream in(prefsPath());
        const auto json = nlohmann::json::parse(in);
        return std::pair<int, float>{json["ints"].value(AppSettings::kSoundOnKey, -1),
                                     json["floats"].value(AppSettings::kSoundVolumeKey, -1.0f)};
    };
    // A long sound started now shows what happens to a sound already playing.
    auto clip = engine::AudioClip::Create("probe", 60);
    const engine::VoiceId voice = engine::Audio::Play(*clip, 1, 1, false, "Probe");
    auto probeNow = [voice] {
        for (const auto& e : engine::Audio::timeline().entries())
            if (e.voice == voice) return e.VolumeAt(engine::Audio::Now());
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(probeNow(), 1);

    const auto& timeline = engine::Audio::timeline();
    EXPECT_EQ(timeline.Count("soundOn"), 0) << "opening is silent";
    Tap("Sound/Switch");
    EXPECT_FALSE(AppSettings::SoundOn());
    EXPECT_FLOAT_EQ(probeNow(), 0) << "silenced at once";
    EXPECT_EQ(stored().first, 0);
    EXPECT_EQ(timeline.Count("soundOn"), 0);
    Tap("Sound/Switch");
    EXPECT_FLOAT_EQ(probeNow(), 1);
    ASSERT_EQ(timeline.Count("soundOn"), 1) << "the switch says it is on";
    EXPECT_FLOAT_EQ(timeline.Last("soundOn")->volume, 1) << "heard, the sound being on again";

    // A drag from the right end to the middle of the slider.
    engine::GameObject* slider = Named("Sound/Volume");
    ASSERT_NE(slider, nullptr);
    const auto corners = slider->rectTransform()->GetWorldCorners();
    const engine::Vector2 right{corners[2].x - 2, (corners[0].y + corners[2].y) / 2};
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, right.y};
    engine::InputSimulator::Drag(-1, right, middle, 0.3f, 12);
    StepSeconds(0.6f);
    EXPECT_NEAR(AppSettings::SoundVolume(), 0.5f, 0.03f);
    EXPECT_NEAR(probeNow(), 0.5f, 0.03f) << "the playing sound follows the slider";
    EXPECT_NEAR(stored().second, 0.5f, 0.03f) << "stored when the finger let go";
    engine::AudioSource* later =
        engine::GameObject::Create("Later")->AddComponent<engine::AudioSource>();
    later->SetClip(clip);
    later->Play();
    EXPECT_NEAR(engine::Audio::timeline().entries().back().volume, 0.5f, 0.03f);

    // The M key anywhere: off, and on again at the chosen volume.
    engine::InputSimulator::PressKey(engine::KeyCode::M);
    StepFrames(2);
    EXPECT_FLOAT_EQ(probeNow(), 0);
    EXPECT_EQ(stored().first, 0);
    engine::InputSimulator::PressKey(engine::KeyCode::M);
    StepFrames(2);
    EXPECT_NEAR(probeNow(), 0.5f, 0.03f);
    EXPECT_EQ(stored().first, 1);

    // The dialog built again shows what is stored; a fresh start obeys it.
    PressBack();
    StepSeconds(1);
    AppSettings::SetSoundOn(false);
    OpenSettings();
    EXPECT_FALSE(Named("Sound/Switch")->GetComponent<engine::Toggle>()->isOn());
    EXPECT_NEAR(Named("Sound/Volume")->GetComponent<engine::Slider>()->value(), 0.5f, 0.03f);
    EXPECT_FALSE(Named("Sound/Volume")->GetComponent<engine::Slider>()->interactable())
        << "dimmed while the sound is off";
    engine::Audio::SetMasterVolume(1);
    StartMenu();
    EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 0) << "the switch, applied as a scene starts";
}

// From the gate's last digit to the settings the menu stays dimmed: the dialog grows in as
// the gate goes, and at no frame between is there no dim over the menu.
TEST_F(GrownUpScreensTest, TheGateMakesWayForTheSettingsWithoutTheMenuShowingBetween) {
    WritePrefs({});
    StartMenu();
    Tap("Settings");
    StepSeconds(0.5f);
    auto* gate = engine::FindObjectOfType<ParentalGate>();
    ASSERT_NE(gate, nullptr);
    const std::string answer = gate->Answer();
    for (char d : answer) Tap("ParentalGatePopup/Key" + std::string(1, d));
    auto dimmest = [] {
        float alpha = 0;
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>()) {
            if (t->gameObject()->name() != "PopupBackground") continue;
            if (auto* image = t->GetComponent<engine::Image>())
                alpha = std::max(alpha, image->color().a);
        }
        return alpha;
    };
    float least = 1;
    int frames = 0;
    for (; frames < 120 && !Named("SettingsDialog"); ++frames) {
        StepFrames(1);
        least = std::min(least, dimmest());
    }
    ASSERT_NE(Named("SettingsDialog"), nullptr);
    for (int i = 0; i < 40; ++i) {
        StepFrames(1);
        least = std::min(least, dimmest());
    }
    EXPECT_GE(least, 0.3f) << "the menu showed undimmed between the gate and the settings";
    EXPECT_LE(frames, 40) << "the settings came " << frames << " frames after the last digit";
}

// With the gate over the settings only the gate shows a close button; the settings' comes
// back when the gate goes.
TEST_F(GrownUpScreensTest, OnlyTheNewestDialogShowsItsCloseButton) {
    WritePrefs({});
    StartMenu();
    OpenSettings();
    engine::GameObject* settingsClose =
        Named("SettingsDialog")->transform()->Find("Close")->gameObject();
    EXPECT_TRUE(settingsClose->activeSelf());
    Choose("LearningLanguageList", 2);  // the English edition: behind the gate
    StepSeconds(0.6f);
    engine::GameObject* gate = Named("ParentalGatePopup");
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->transform()->Find("Close")->gameObject()->activeSelf());
    EXPECT_FALSE(settingsClose->activeSelf()) << "two close buttons side by side";
    PressBack();  // the gate goes
    StepSeconds(0.7f);
    EXPECT_EQ(Named("ParentalGatePopup"), nullptr);
    EXPECT_TRUE(settingsClose->activeSelf());
}

// The dialog's fullscreen checkbox switches the window as F11 does (the same log line, nothing
// stored) and shows the window's mode, also after F11 pressed while the dialog is open.
TEST_F(GrownUpScreensTest, TheFullscreenCheckboxSwitchesTheWindowAsF11Does) {
    WritePrefs({});
    StartMenu();
    OpenSettings();
    engine::RenderBackend* backend = engine::RenderBackend::Current();
    ASSERT_NE(backend, nullptr);
    ASSERT_FALSE(backend->fullscreen());
    auto* box = Named("SettingsDialog/Fullscreen")->GetComponent<engine::Toggle>();
    EXPECT_FALSE(box->isOn());
    StepSeconds(1);
    auto prefsText = [this] {
        std::ifstream in(prefsPath());
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string prefsBefore = prefsText();

    engine::LogCapture log;
    Tap("SettingsDialog/Fullscreen");
    EXPECT_TRUE(backend->fullscreen());
    EXPECT_TRUE(box->isOn());
    EXPECT_EQ(log.Count("Fullscreen: on"), 1);
    engine::InputSimulator::PressKey(engine::KeyCode::F11);
    StepFrames(2);
    EXPECT_FALSE(backend->fullscreen());
    EXPECT_FALSE(box->isOn()) << "the box follows F11";
    Tap("SettingsDialog/Fullscreen");
    EXPECT_TRUE(backend->fullscreen()) << "one tap after F11 switches once";
    Tap("SettingsDialog/Fullscreen");
    EXPECT_FALSE(backend->fullscreen());
    EXPECT_EQ(log.Count("Fullscreen: off"), 2);
    StepSeconds(1);
    EXPECT_EQ(prefsText(), prefsBefore) << "the window mode is not stored, as with F11";
    EXPECT_NE(Named("SettingsDialog"), nullptr) << "the dialog stays open";

    // Built again in fullscreen, the box shows it.
    backend->SetFullscreen(true);
    PressBack();
    StepSeconds(1);
    OpenSettings();
    EXPECT_TRUE(Named("SettingsDialog/Fullscreen")->GetComponent<engine::Toggle>()->isOn());
    backend->SetFullscreen(false);
}

TEST_F(GrownUpScreensTest, TheEnglishEntryOpensTheGateAndThenTheEnglishEditionsStorePage) {
    const char* savedPath = std::getenv("PATH");
    const std::string path = savedPath ? savedPath : "";
    setenv("PATH", tempDir().c_str(), 1);  // the English edition is not installed
    WritePrefs({});
    StartMenu();
    OpenSettings();
    Choose("LearningLanguageList", 2);
    auto* list = Named("LearningLanguageList")->GetComponent<engine::Dropdown>();
    EXPECT_EQ(list->value(), 0) << "the list snaps back to what is taught";
    EXPECT_EQ(MyLang::LearningLanguage(), LangCode::RU);
    StepSeconds(0.5f);
    EXPECT_TRUE(urls.empty()) << "nothing opens before the gate";
    PassGate();
    setenv("PATH", path.c_str(), 1);
    // The desktop's software centre shows the English edition.
    EXPECT_EQ(urls, std::vector<std::string>{"appstream://com.quorrel.spellwood"});
}

TEST_F(GrownUpScreensTest, AboutShowsTheVersionLineAndOpensEachLinkBehindTheGate) {
    struct Case {
        const char* key;
        std::string url;
    };
    // The desktop build's links: the social pages and rating in the software centre; the
    // ones without a real address (web site, other games, mail) have no key at all.
    const std::vector<Case> cases = {
        {"VKontakte", AppInfo::settings().vkontakte},
        {"BetaTest", AppInfo::settings().vkontakteBetaTest},
        {"Rate", "appstream://com.quorrel.grovekeep"},
    };
    WritePrefs({});
    StartMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        urls.clear();
        Tap("About");
        StepSeconds(0.5f);
        ASSERT_NE(Named("AboutDialog"), nullptr) << "About opens without the gate";
        EXPECT_EQ(TextOf("AboutDialog/Version"),
                  "Версия RU-" + engine::Application::version() + " Гроувкип+");
        EXPECT_EQ(TextOf("AboutDialog/AppName"), "Гроувкип: учимся читать");
        for (const char* hidden : {"Website", "AllApps", "Email"})
            EXPECT_EQ(Named(std::string("AboutDialog/") + hidden), nullptr) << hidden;
        Tap(std::string("AboutDialog/") + c.key);
        StepSeconds(0.5f);
        EXPECT_TRUE(urls.empty());
        PassGate();
        EXPECT_EQ(urls, std::vector<std::string>{c.url});
        StepSeconds(1);
        EXPECT_EQ(Named("AboutDialog"), nullptr) << "closed once the link opened";
        EXPECT_EQ(MyPopup::OpenCount(), 0);
    }
}

// Without a page of its own the privacy policy is shown in the game, in the interface
// language, without the gate (nothing leaves the game): what is kept, where, and that
// nothing goes out.
TEST_F(GrownUpScreensTest, ThePrivacyPolicyIsShownInTheGameInBothLanguages) {
    struct Case {
        LangCode lang;
        const char* saysKeptHere;
        const char* saysNothingGoesOut;
    };
    for (const Case& c : {Case{LangCode::RU, "только на этом компьютере", "не отправляется"},
                          Case{LangCode::UK, "лише на цьому комп'ютері", "не надсилається"}}) {
        SCOPED_TRACE(LangCodeName(c.lang));
        WritePrefs({});
        MyLang::SetUI_Language(c.lang);
        StartMenu();
        urls.clear();
        Tap("About");
        StepSeconds(0.5f);
        Tap("AboutDialog/PrivacyPolicy");
        StepSeconds(0.5f);
        EXPECT_EQ(engine::FindObjectOfType<ParentalGate>(), nullptr);
        ASSERT_NE(Named("PrivacyPolicyDialog"), nullptr);
        const std::string text = TextOf("PrivacyPolicyDialog/Text");
        for (const char* says : {c.saysKeptHere, c.saysNothingGoesOut, "analytics.jsonl", "crashes",
                                 "--analytics off"})
            EXPECT_NE(text.find(says), std::string::npos) << says << " in " << text;
        EXPECT_NE(text.find(engine::PlayerPrefs::path().filename().string()), std::string::npos);
        EXPECT_TRUE(urls.empty());
        Tap("PrivacyPolicyDialog/OK");
        StepSeconds(1);
        EXPECT_EQ(Named("PrivacyPolicyDialog"), nullptr);
        EXPECT_NE(Named("AboutDialog"), nullptr) << "About stays under it";
    }
}

// A link nothing can open (no xdg-open, or it ends with an error) keeps its dialog open with
// the address shown and on the clipboard; an opened one closes it.
TEST_F(GrownUpScreensTest, ALinkThatCannotBeOpenedKeepsItsDialogOpenWithTheAddress) {
    struct Case {
        const char* dialog;
        std::function<void()> open;  // opens the dialog
        const char* key;             // the link's key in it
        std::string url;
    };
    const std::vector<Case> cases = {
        {"AboutDialog", [this] { Tap("About"); }, "VKontakte", AppInfo::settings().vkontakte},
        {"RateDialog", [this] { OpenDialog(RateDialogTemplate); }, "RateNow",
         "appstream://com.quorrel.grovekeep"},
    };
    bool canOpen = false;
    engine::Application::SetSpawnerForTest([&](const std::vector<std::string>& argv) {
        urls.push_back(argv.back());
        return canOpen;  // false: as when the opener cannot start
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        const std::string dialog = c.dialog;
        WritePrefs({});
        StartMenu();
        urls.clear();
        canOpen = false;
        c.open();
        StepSeconds(0.5f);
        ASSERT_NE(Named(dialog), nullptr);
        EXPECT_FALSE(Named(dialog + "/LinkAddress")->activeSelf()) << "hidden until needed";
        Tap(dialog + "/" + c.key);
        StepSeconds(0.5f);
        PassGate();
        StepSeconds(4);
        ASSERT_EQ(urls, std::vector<std::string>{c.url});
        ASSERT_NE(Named(dialog), nullptr) << "the dialog stays";
        EXPECT_TRUE(Named(dialog + "/LinkAddress")->activeSelf());
        EXPECT_EQ(TextOf(dialog + "/LinkAddress"), c.url);
        EXPECT_EQ(engine::Application::clipboardForTest(), c.url);

        // Tried again and opened: the address goes, and so does the dialog.
        canOpen = true;
        Tap(dialog + "/" + c.key);
        StepSeconds(0.2f);
        EXPECT_FALSE(Named(dialog + "/LinkAddress")->activeSelf());
        StepSeconds(0.3f);
        PassGate();
        StepSeconds(1);
        EXPECT_EQ(Named(dialog), nullptr);
    }
}

// Typography of the dialogs: a one-letter word never ends a line (it is bound to the next
// word), and the keys of one row are drawn at one caption size however long their captions.
TEST_F(GrownUpScreensTest, OneLetterWordsGoWithTheNextAndKeysOfARowShareOneSize) {
    WritePrefs({});
    MyLang::SetUI_Language(LangCode::UK);
    StartMenu();
    OpenDialog(WelcomePopupTemplate);
    EXPECT_NE(TextOf("WelcomePopup/Message").find("і\u00A0малюнок"), std::string::npos)
        << TextOf("WelcomePopup/Message");
    PressBack();
    StepSeconds(1);

    MyLang::SetUI_Language(LangCode::RU);
    OpenDialog(AboutDialogTemplate);
    StepFrames(2);
    auto captionSize = [](const char* key) {
        engine::GameObject* go = Named(std::string("AboutDialog/") + key + "/Caption");
        return go ? go->GetComponent<engine::Text>()->cachedFontSize() : -1;
    };
    const int shared = captionSize("VKontakte");
    EXPECT_GT(shared, 20);
    for (const char* key : {"PrivacyPolicy", "BetaTest"})
        EXPECT_EQ(captionSize(key), shared) << key;
    EXPECT_GT(captionSize("Rate"), shared) << "the main key keeps its bigger size";
}

// Each way out of the dialog is judged by three things: the stored answer, whether the store page
// opened, and whether the dialog is still there.
TEST_F(GrownUpScreensTest, TheRatingDialogKeepsRatedAsTheAnswerSays) {
    struct Case {
        const char* answer;
        std::function<void()> give;
        // Compared with a default of 0, so 0 covers both a stored 0 and a key that was never
        // written.
        int rated;
        bool storePage;
        bool stillOpen;
    };
    // The store page opens in the first case alone. "Do not ask again" stores the same 1 without
    // it, while cancelling the gate counts as no answer and leaves the dialog open for another
    // choice.
    const std::vector<Case> cases = {
        {"rate and pass the gate",
         [this] {
             Tap("RateDialog/RateNow");
             StepSeconds(0.5f);
             PassGate();
         },
         1, true, false},
        {"rate and cancel the gate",
         [this] {
             Tap("RateDialog/RateNow");
             StepSeconds(0.5f);
             Tap("ParentalGatePopup/Cancel");
         },
         0, false, true},
        {"do not ask again", [this] { Tap("RateDialog/DoNotAskAgain"); }, 1, false, false},
        {"later", [this] { Tap("RateDialog/Later"); }, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // An earlier case may have stored 1, so every case needs a new file before the menu is
        // built.
        WritePrefs({});
        StartMenu();
        urls.clear();
        OpenDialog(RateDialogTemplate);
        c.give();
        // Leaves time for the closing dialog to be gone before its absence is checked.
        StepSeconds(1.5f);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(RateItNow::kRatedKey, 0), c.rated);
        EXPECT_EQ(urls.size(), c.storePage ? 1u : 0u);
        if (c.storePage) {
            EXPECT_EQ(urls[0], AppInfo::RateURL());
        }
        EXPECT_EQ(Named("RateDialog") != nullptr, c.stillOpen);
    }
}

TEST_F(GrownUpScreensTest, TheFeedbackDialogCountsAsAnAnswerAndMailsWithoutTheGate) {
    WritePrefs({});
    StartMenu();
    OpenDialog(FeedbackDialogTemplate);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RateItNow::kRatedKey, 0), 1) << "shown is answered";
    EXPECT_FALSE(Named("FeedbackDialog/WriteUs")->activeSelf()) << "no address, no mail key";
    Tap("FeedbackDialog/Cancel");
    StepSeconds(1);
    EXPECT_EQ(Named("FeedbackDialog"), nullptr);

    // A build with a support address mails it.
    AppInfo::Settings withMail = AppInfo::settings();
    withMail.supportEmail = "support@example.org";
    AppInfo::SetSettings(withMail);
    OpenDialog(FeedbackDialogTemplate);
    Tap("FeedbackDialog/WriteUs");
    EXPECT_EQ(engine::FindObjectOfType<ParentalGate>(), nullptr);
    EXPECT_EQ(urls, std::vector<std::string>{
                        "mailto:support@example.org?subject=%3A%28Linux-grovekeep-RU%2FRU%29%3A"});
    StepSeconds(1);
    EXPECT_EQ(Named("FeedbackDialog"), nullptr);
}

TEST_F(GrownUpScreensTest, TheLikeQuestionsAnswersLeadToRatingOrFeedback) {
    struct Case {
        const char* answer;
        const char* opens;
        int rated;  // the feedback dialog answers by being shown
    };
    // The expected value differs although neither dialog gets an answer here: the rating dialog
    // stores nothing by being shown, the feedback dialog does.
    for (const Case& c : {Case{"Yes", "RateDialog", 0}, Case{"No", "FeedbackDialog", 1}}) {
        SCOPED_TRACE(c.answer);
        WritePrefs({});
        StartMenu();
        OpenDialog(LikeQuestionPopupTemplate);
        EXPECT_EQ(TextOf("LikeQuestion/Message"), "Вам нравится игра?");
        Tap(std::string("LikeQuestion/") + c.answer);
        StepSeconds(1);
        EXPECT_EQ(Named("LikeQuestion"), nullptr);
        EXPECT_NE(Named(c.opens), nullptr);
        // One popup is open, not two: the question has closed and just the dialog it led to
        // remains.
        EXPECT_EQ(MyPopup::OpenCount(), 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(RateItNow::kRatedKey, 0), c.rated);
    }
}

// "#token#": a '#', at least one character that is neither '#' nor blank, a '#'. (No
// std::regex: GCC 12's regex headers warn under the sanitizer build.)
bool ShowsMissingText(const std::string& text) {
    // Each '#' is tried as an opening one. "#title#" is found; "Level #1" is not, as no second '#'
    // follows; in "##x#" the first '#' has nothing between it and the next, but the second one
    // opens "#x#".
    for (size_t open = text.find('#'); open != std::string::npos; open = text.find('#', open + 1)) {
        size_t end = open + 1;
        // The cast matters for Cyrillic text: its UTF-8 bytes can be negative as plain char, and
        // isspace is undefined for such values.
        while (end < text.size() && text[end] != '#' &&
               !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        // The loop may also have stopped at the end of the text or at a blank, so the closing '#'
        // is checked again, together with at least one character in between.
        if (end < text.size() && text[end] == '#' && end > open + 1) return true;
    }
    return false;
}

// Every active label of the scene: none may show a missing text ("#token#").
std::vector<std::string> MissingTexts(const std::string& where) {
    std::vector<std::string> found;
    for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
        // activeInHierarchy also leaves out labels whose parent is switched off, so a text that
        // cannot be seen yet is not reported. A popup's labels are therefore checked while it is
        // open.
        if (text->gameObject()->activeInHierarchy() && ShowsMissingText(text->text()))
            found.push_back(where + ": " + text->gameObject()->name() + " = " + text->text());
    }
    return found;
}

// Walks one path per language: menu, locked-level notice, gate, settings with each list open,
// every dialog template, then the play and exam scenes. Each screen must be closed again before
// the next tap, or it would cover the button.
TEST_F(GrownUpScreensTest, EveryScreenInBothLanguagesHasAllItsTexts) {
    // Findings are collected and compared once at the end, so a single run names every missing
    // text in both languages.
    std::vector<std::string> missing;
    auto check = [&](const std::string& where) {
        auto found = MissingTexts(where);
        missing.insert(missing.end(), found.begin(), found.end());
    };
    // These are opened from their templates, which also reaches dialogs the walk does not come to
    // by tapping, such as the English edition's settings.
    const std::vector<std::pair<const char*, engine::GameObject* (*)(engine::Transform*)>> dialogs =
        {
            {"settings", SettingsDialogTemplate},
            {"english settings", EnglishEditionSettingsDialogTemplate},
            {"about", AboutDialogTemplate},
            {"rate", RateDialogTemplate},
            {"feedback", FeedbackDialogTemplate},
            {"like", LikeQuestionPopupTemplate},
            {"welcome", WelcomePopupTemplate},
        };
    for (LangCode lang : {LangCode::RU, LangCode::UK}) {
        const std::string name(LangCodeName(lang));
        WritePrefs({});
        MyLang::SetUI_Language(lang);
        StartMenu();
        check(name + " menu");
        // With empty preferences level 2 is locked, so the tap brings up the notice and not the
        // play scene.
        Tap(Levels()[1]->levelButton.get());
        StepSeconds(0.5f);
        check(name + " locked level");
        Tap("LockedLevelPopup/OK");
        StepSeconds(1);
        Tap("Settings");
        StepSeconds(0.5f);
        check(name + " gate");
        PassGate();
        for (const char* list : {"InterfaceLanguageList", "LearningLanguageList"}) {
            // The entries' labels can be checked while the list is open; the second tap closes it,
            // so it does not cover the other list or the OK button.
            Tap(list);
            check(name + " settings with " + list);
            Tap(list);
        }
        Tap("SettingsDialog/OK");
        StepSeconds(1);
        for (const auto& [what, dialog] : dialogs) {
            OpenDialog(dialog);
            check(name + " " + what);
            // The back key closes the newest popup, which works for all of these dialogs whatever
            // buttons they have.
            PressBack();
            StepSeconds(1);
        }
        ASSERT_EQ(MyPopup::OpenCount(), 0);
        Tap(Levels()[0]->levelButton.get());
        StepSeconds(3);
        ASSERT_EQ(ActiveScene(), "Scene_Play");
        check(name + " play");
        // Loaded directly, since reaching the exam by play would mean finishing a level first. The
        // next language starts over with StartMenu, which loads the menu from any scene.
        engine::SceneManager::LoadScene("Scene_Exam");
        StepSeconds(3);
        ASSERT_EQ(ActiveScene(), "Scene_Exam");
        check(name + " exam");
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
}  // namespace grovekeep::testing
