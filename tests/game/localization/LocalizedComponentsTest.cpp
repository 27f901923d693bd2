/*
 * Checks the components that fit labels, pictures and whole objects to the interface language. The
 * fixture points the resources at a small table and starts in Russian; a test then builds objects,
 * switches to Ukrainian through MyLang and looks at the same objects again. Labels, pictures and
 * show/hide objects take their state when the component is added and again on the change, so most
 * checks need no frame. HideIfNotRussian is the exception: it decides in its first frame and
 * ignores later changes.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Systems.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/HideIfNotRussian.h"
#include "game/localization/LocalizeImage.h"
#include "game/localization/LocalizeShowHideObj.h"
#include "game/localization/LocalizeText.h"
#include "game/localization/MyLang.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
namespace {

// Labels, pictures and objects over a small table of their own (tests/fixtures/localized).
class LocalizedComponentsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Sprites and their textures are loaded in the picture test, which needs a render backend
        // even without a window.
        engine::Systems::Install(engine::RenderBackend::CreateHeadless(64, 64));
        engine::Resources::SetRoot(FixturePath("localized"));
        // Fixes the starting language, so the result doesn't depend on the machine that runs the
        // tests.
        engine::Application::SetSystemLanguageOverride("Russian");
    }

    // Makes a label that looks up `key`, or its object name when the key is empty. The Text is
    // added first, so it is already there for LocalizeText to write to.
    static engine::GameObject* Label(const char* name, std::string key = "") {
        auto* go = engine::GameObject::Create<engine::RectTransform>(name);
        go->AddComponent<engine::Text>();
        go->AddComponent<LocalizeText>(std::move(key));
        return go;
    }
    static std::string TextOf(engine::GameObject* go) {
        return go->GetComponent<engine::Text>()->text();
    }
};

TEST_F(LocalizedComponentsTest, LabelsTakeTheirTokenOrTheirNameAndAllFollowOneLanguageChange) {
    auto* byName = Label("Greeting");
    auto* byKey = Label("Heading", "Title");
    auto* missing = Label("Nowhere");
    EXPECT_EQ(TextOf(byName), "Привет");
    EXPECT_EQ(TextOf(byKey), "Заголовок");
    // A token that isn't in the table is shown between # signs, which makes the gap visible on
    // screen.
    EXPECT_EQ(TextOf(missing), "#Nowhere#");

    MyLang::SetUI_Language(LangCode::UK);  // one notification relabels every label
    EXPECT_EQ(TextOf(byName), "Вітаю");
    EXPECT_EQ(TextOf(byKey), "Заголовок УК");
}

// A label draws the apostrophe of a Ukrainian word as printed (ʼ); the table keeps the '.
TEST_F(LocalizedComponentsTest, ALabelDrawsTheApostropheTypographic) {
    auto* label = Label("Name");
    EXPECT_EQ(TextOf(label), "Имя");
    MyLang::SetUI_Language(LangCode::UK);
    EXPECT_EQ(TextOf(label), "Ім\u02BCя");
    // The conversion belongs to the label. A direct lookup still returns the plain apostrophe, so
    // code that compares table texts isn't affected.
    EXPECT_EQ(MyLang::Get("Name"), "Ім'я");
}

TEST_F(LocalizedComponentsTest, ALabelChangedByHandIsLeftAloneUntilTheLanguageChanges) {
    auto* label = Label("Greeting");
    label->GetComponent<engine::Text>()->SetText("by hand");
    // Switching the object off and on gives the label a reason to refresh, the moment at which the
    // text set by hand could be lost.
    label->SetActive(false);
    label->SetActive(true);  // the language applied is still the current one: no lookup
    EXPECT_EQ(TextOf(label), "by hand");
    MyLang::SetUI_Language(LangCode::UK);
    EXPECT_EQ(TextOf(label), "Вітаю");
}

TEST_F(LocalizedComponentsTest, ShowHideReadsYesInAnyCaseAndSpacingOnly) {
    struct Case {
        const char* name;
        bool shownRu;
        bool shownUk;
    };
    // Each name is also the token looked up. A token missing from the table hides its object, the
    // same as a value other than yes.
    const Case cases[] = {
        {"ShowSpaced", true, true},
        {"ShowPlease", false, false},
        {"ShowInUkrainian", false, true},  // a hidden object still hears the change
        {"NoSuchToken", false, false},
    };
    // The pointers are kept because some of these objects are hidden at once and must still be
    // checked after the change.
    std::vector<engine::GameObject*> objects;
    for (const Case& c : cases) {
        auto* go = engine::GameObject::Create<engine::RectTransform>(c.name);
        go->AddComponent<LocalizeShowHideObj>();
        objects.push_back(go);
    }
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(objects[i]->activeSelf(), cases[i].shownRu) << cases[i].name;
    MyLang::SetUI_Language(LangCode::UK);
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(objects[i]->activeSelf(), cases[i].shownUk) << cases[i].name;
}

TEST_F(LocalizedComponentsTest, PicturesComeFromTheLanguageFolderThenEnglishThenStayAsTheyWere) {
    auto* title = engine::GameObject::Create<engine::RectTransform>("title");
    auto* titleImage = title->AddComponent<engine::Image>();
    title->AddComponent<LocalizeImage>();
    ASSERT_TRUE(titleImage->sprite());
    // The component got no name, so the picture is looked up by the object's name, "title", in the
    // folder of the current language.
    EXPECT_EQ(titleImage->sprite()->texture()->width(),
              engine::Resources::Load<engine::Sprite>("Sprites/RU/title")->texture()->width());

    // Started before the second picture is made, so the failed lookup and the language change
    // below are both captured.
    engine::LogCapture log;
    auto* english = engine::GameObject::Create<engine::RectTransform>("flag");
    auto* englishImage = english->AddComponent<engine::Image>();
    english->AddComponent<LocalizeImage>("onlyEnglish");
    MyLang::SetUI_Language(LangCode::UK);
    ASSERT_TRUE(englishImage->sprite());
    // The Ukrainian folder is tried first and its miss is logged with the full path; the English
    // picture is then used, so the image is not left empty.
    EXPECT_TRUE(log.Contains("LocalizeImage Error: onlyEnglish path:Sprites/UK/onlyEnglish"));
    EXPECT_TRUE(log.Contains("Localization Changed: UK"));
    EXPECT_EQ(titleImage->sprite(), engine::Resources::Load<engine::Sprite>("Sprites/UK/title"));

    auto keep = engine::Resources::Load<engine::Sprite>("Sprites/EN/onlyEnglish");
    auto* none = engine::GameObject::Create<engine::RectTransform>("nowhere");
    auto* noneImage = none->AddComponent<engine::Image>();
    // Set before LocalizeImage is added, so the component finds a picture in place. "nowhere"
    // exists in no folder, and the lookup must leave this one alone instead of clearing it.
    noneImage->SetSprite(keep);
    none->AddComponent<LocalizeImage>();
    EXPECT_EQ(noneImage->sprite(), keep);
}

TEST_F(LocalizedComponentsTest, HideIfNotRussianDecidesOnceAtStart) {
    for (LangCode language : {LangCode::RU, LangCode::UK}) {
        MyLang::SetUI_Language(language);
        auto* go = engine::GameObject::Create<engine::RectTransform>("RussianOnly");
        go->AddComponent<HideIfNotRussian>();
        // The decision falls in this first frame, so the language has to be set before it.
        StepFrames(1);
        EXPECT_EQ(go->activeSelf(), language == LangCode::RU);
        // Switches to the other language in both rounds: a shown object must not vanish, and a
        // hidden one must not come back.
        MyLang::SetUI_Language(language == LangCode::RU ? LangCode::UK : LangCode::RU);
        StepFrames(1);
        EXPECT_EQ(go->activeSelf(), language == LangCode::RU) << "no later change";
        engine::Destroy(go);
        // Lets the destruction take effect, so the next round starts without the old object.
        StepFrames(1);
    }
}

}  // namespace
}  // namespace grovekeep
