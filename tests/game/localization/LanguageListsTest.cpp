// The settings dialog's language lists: the interface list switches every screen's
// language; in the learning list each entry does what it says.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Systems.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gate/About.h"
#include "game/gate/AppInfo.h"
#include "game/gate/LanguageDropdownHandler.h"
#include "game/gate/ParentalGateOpenURL.h"
#include "game/localization/LocalizeText.h"
#include "game/localization/MyLang.h"
#include "game/scenes/MainCanvas.h"
#include "tests/game/content/GameCoreTest.h"
#include "tests/game/gate/GateTestSupport.h"

namespace grovekeep {
namespace {

using engine::GameObject;
using engine::RectTransform;

// Fixture with an About dialog that carries a gate opener; the lists are created below it, so a
// link chosen in a list can be put behind the gate. The renderer draws nothing to a screen but
// lets the flag pictures load.
class LanguageListsTest : public testing::GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        engine::Systems::Install(engine::RenderBackend::CreateHeadless(64, 64));  // flags
        engine::Application::SetSpawnerForTest([this](const std::vector<std::string>& argv) {
            // The whole command line is kept, because the last test tells a started program from
            // an opened link by it.
            started.push_back(argv);
            return true;
        });
        auto* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->SetTag(MainCanvas::kTag);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<MainCanvas>();
        // The About dialog holds the settings' lists, as the menu's dialogs do.
        about = GameObject::Create<RectTransform>("About", canvas->transform());
        about->AddComponent<ParentalGateOpenURL>()->parentalGateTemplate = testing::GateTemplate;
        about->AddComponent<About>()->useParentalGate = true;
        // Copied into a string at once, since a later setenv may invalidate the pointer that
        // getenv returns. An unset PATH is kept as empty, because a string can't be built from
        // null.
        savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    }
    void TearDown() override {
        // PATH belongs to the whole process, so a changed one would reach the tests that run
        // afterwards.
        setenv("PATH", savedPath_.c_str(), 1);
        engine::Application::SetSpawnerForTest(nullptr);
        GameCoreTest::TearDown();
    }

    // Makes the interface list for true and the learning list for false. The frame has to pass
    // before the entries and the selected value are read.
    engine::Dropdown* List(bool interfaceList) {
        auto* go = GameObject::Create<RectTransform>("List", about->transform());
        auto* dropdown = go->AddComponent<engine::Dropdown>();
        go->AddComponent<LanguageDropdownHandler>(interfaceList);
        StepFrames(1);
        return dropdown;
    }
    static std::vector<LangCode> Codes(engine::Dropdown* list) {
        return list->GetComponent<LanguageDropdownHandler>()->langCodeList;
    }
    // The position in langCodeList is also the dropdown's value. A language that isn't in the list
    // gives the list's size, one past the last entry.
    static int IndexOf(engine::Dropdown* list, LangCode code) {
        // Kept in a local because Codes() returns a copy; begin() and end() from two calls would
        // belong to different vectors.
        auto codes = Codes(list);
        return static_cast<int>(std::find(codes.begin(), codes.end(), code) - codes.begin());
    }

    GameObject* about = nullptr;
    std::vector<std::vector<std::string>> started;

private:
    std::string savedPath_;
};

TEST_F(LanguageListsTest, TheInterfaceListSwitchesEveryLabelAtOnceAndTheChoiceIsStored) {
    // The LocalizeText below gets no key of its own, so the object's name serves as the token.
    auto* label = GameObject::Create<RectTransform>("VERSION_NO", about->transform());
    auto* text = label->AddComponent<engine::Text>();
    label->AddComponent<LocalizeText>();
    auto* list = List(true);
    EXPECT_EQ(Codes(list), (std::vector<LangCode>{LangCode::RU, LangCode::UK}));
    EXPECT_EQ(list->value(), 0);
    EXPECT_EQ(list->options()[1].text, "Українська");
    EXPECT_TRUE(list->options()[1].image) << "the flag";
    EXPECT_FALSE(list->options()[0].image) << "a missing flag leaves the entry without one";

    // Setting the value counts as the user's choice, so the handler runs within this call and the
    // checks need no frame.
    list->SetValue(1);
    EXPECT_EQ(MyLang::UI_Language(), LangCode::UK);
    // The learning language follows the interface language, although only the interface list was
    // touched.
    EXPECT_EQ(MyLang::LearningLanguage(), LangCode::UK);
    // The label shows the table's text as it is, with {0} left unfilled.
    EXPECT_EQ(text->text(), "Версія {0}");
    // The restart drops what was held in memory, so Ukrainian can come back only from storage.
    Restart();
    EXPECT_EQ(MyLang::UI_Language(), LangCode::UK) << "kept over a restart";
}

TEST_F(LanguageListsTest, EachLearningEntryDoesWhatItSays) {
    for (LangCode learning : {LangCode::RU, LangCode::UK}) {
        SCOPED_TRACE(std::string(LangCodeName(learning)));
        // Sets the learning language as well, so the list built next has to open on it.
        MyLang::SetUI_Language(learning);
        auto* list = List(false);
        ASSERT_EQ(Codes(list).size(), 3u);
        EXPECT_EQ(Codes(list).back(), LangCode::EN);
        EXPECT_EQ(list->value(), IndexOf(list, learning)) << "shows what is taught";

        list->SetValue(IndexOf(list, learning));  // the current one: nothing happens
        EXPECT_EQ(MyLang::LearningLanguage(), learning);

        // The one of the two languages that isn't being taught, so both directions of the switch
        // are tried.
        const LangCode other = learning == LangCode::RU ? LangCode::UK : LangCode::RU;
        list->SetValue(IndexOf(list, other));
        EXPECT_EQ(MyLang::LearningLanguage(), other);
        EXPECT_EQ(list->value(), IndexOf(list, other));
        // Both languages belong to this edition, so choosing between them must not start a program
        // or open a store page.
        EXPECT_TRUE(started.empty()) << "no other edition for Russian or Ukrainian";
        MyLang::SetUI_Language(learning);
    }
}

TEST_F(LanguageListsTest, EnglishStartsTheInstalledEditionElseItsStorePageBehindTheGate) {
    auto* list = List(false);
    // English is an action and not a setting: it leads to another edition. That is why the list
    // returns to entry 0, Russian, and the learning language stays.
    list->SetValue(IndexOf(list, LangCode::EN));
    EXPECT_EQ(list->value(), 0) << "snaps back";
    EXPECT_EQ(MyLang::LearningLanguage(), LangCode::RU);
    StepFrames(1);
    ParentalGate* gate = engine::FindObjectOfType<ParentalGate>();
    ASSERT_TRUE(gate) << "the store page waits behind the gate";
    for (char d : gate->Answer()) gate->OnDigitEntered(std::string(1, d));
    // Covers the gate's half second and the opener's half second after it, with 0.2 s to spare.
    StepSeconds(1.2f);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].back(),
              AppInfo::OtherEditionStoreURL(AppInfo::settings().englishEditionPackageId));

    // With the English edition's program on PATH, it starts instead.
    const auto bin = tempDir() / "bin";
    std::filesystem::create_directories(bin);
    const auto program = bin / AppInfo::settings().englishEditionProgram;
    // The content hardly matters, since the spawner only records the call. The temporary stream
    // closes at the end of this statement, so the file is complete before its permissions change.
    std::ofstream(program) << "#!/bin/sh\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    // PATH now holds this one directory, so a real copy of the program installed on the machine
    // can't be found.
    setenv("PATH", bin.c_str(), 1);
    engine::LogCapture log;
    list->SetValue(IndexOf(list, LangCode::EN));
    // Counted right after the choice, with no frame or gate between. The first entry is still the
    // store page.
    ASSERT_EQ(started.size(), 2u);
    // The program is started by its full path and without arguments.
    EXPECT_EQ(started[1], std::vector<std::string>{program.string()});
    EXPECT_TRUE(log.Contains("App Installed! ->" + AppInfo::settings().englishEditionPackageId));
    EXPECT_TRUE(log.Contains("OK!"));
    // The first gate's object may still be there or may be gone. Either is accepted; only a new
    // gate would be wrong, as an installed edition needs none.
    EXPECT_FALSE(engine::FindObjectOfType<ParentalGate>() &&
                 engine::FindObjectOfType<ParentalGate>() != gate);
}

}  // namespace
}  // namespace grovekeep
