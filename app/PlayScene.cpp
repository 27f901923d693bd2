#include "app/PlayScene.h"

#include "app/CardScene.h"
#include "app/CommandLine.h"
#include "app/SceneKit.h"
#include "app/StartupServices.h"
#include "app/templates/PageTemplate.h"
#include "app/templates/PlayTemplates.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/autoplay/PlayAutoplay.h"
#include "game/content/ScreenResolutionChangeAlert.h"
#include "game/content/WordCardInfoList.h"
#include "game/scenes/AppSceneLoader.h"
#include "game/scenes/BackKeyEvent.h"
#include "game/scenes/MainCanvas.h"
#include "game/spelling/FrostShader.h"
#include "game/spelling/PortraitCanvasMatch.h"
#include "game/study/CopyrightButton.h"
#include "game/study/LevelController.h"
#include "game/study/MyMultiTransition.h"
#include "game/study/MyPageController.h"
#include "game/study/MySnowButton.h"
#include "game/study/MyTransitionController.h"

namespace grovekeep {

namespace {

// --- tuning ---
struct PlaySceneLayout {
    int pixelDragThreshold;  // at 160 dpi
    int defaultLevel;        // played when the scene starts without a chosen level
    CanvasLayout mainCanvas;
    float narrowestHeightMatched;  // narrower screens: the main canvas's width decides
};
const PlaySceneLayout kLayout{
    .pixelDragThreshold = 10,
    .defaultLevel = 0,
    .mainCanvas = {.name = "MainCanvas", .referenceResolution = {1920, 1080}, .sortingOrder = 10},
    .narrowestHeightMatched = 1,
};

}  // namespace

PlaySceneHandles BuildPlayScene(engine::Scene& scene, const PlaySceneOptions& options) {
    RegisterFrostShader();
    PlaySceneHandles h;
    BuildEventSystem(scene, {.pixelDragThreshold = kLayout.pixelDragThreshold});
    SetScreenMayBlank(scene, false);  // a child plays
    engine::GameObject::Create("AudioListener")->AddComponent<engine::AudioListener>();
    engine::GameObject::Create("ScreenResolutionChangeAlert")
        ->AddComponent<ScreenResolutionChangeAlert>();
    if (options.opensTheGame) AddStartupServices(scene);

    // Over every page: the page controller with the page-turn effect, and its controls.
    // Popups (the play/view dialog, the parental gate) open on it and block page drags.
    engine::Canvas* main = BuildRootCanvas(scene, kLayout.mainCanvas, nullptr);
    engine::GameObject* mainGo = main->gameObject();
    // On a tall screen the width decides, so the page buttons keep their size against the
    // short side (as on a landscape screen) instead of growing over the picture.
    auto* portrait = mainGo->AddComponent<PortraitCanvasMatch>();
    portrait->minAspect = kLayout.narrowestHeightMatched;
    portrait->referenceResolution = kLayout.mainCanvas.referenceResolution;
    mainGo->SetTag(MainCanvas::kTag);
    mainGo->AddComponent<MainCanvas>();
    auto* controller = mainGo->AddComponent<MyPageController>();
    mainGo->AddComponent<MyTransitionController>();
    mainGo->AddComponent<MyMultiTransition>();
    controller->m_PrevButton =
        SnowButtonTemplate(main->transform(), false)->GetComponent<MySnowButton>();
    controller->m_NextButton =
        SnowButtonTemplate(main->transform(), true)->GetComponent<MySnowButton>();
    controller->copyrightButton =
        CopyrightButtonTemplate(main->transform())->GetComponent<CopyrightButton>();
    controller->circle = DragIndicatorTemplate(main->transform());
    HomeButtonTemplate(main->transform());  // the way back without keys
    h.controller = controller;

    // The set-up: level, cards and the three pages.
    auto* levels = engine::GameObject::Create("Pages")->AddComponent<LevelController>();
    levels->defaultLevel = kLayout.defaultLevel;
    levels->pageTemplate = PageTemplate;
    levels->myPageController = controller;
    h.levelController = levels;

    // The back key returns to the level menu behind the colour fade (a popup's own handler
    // answers first while it is open).
    engine::GameObject::Create(scene, "BackKey")
        ->AddComponent<BackKeyEvent>()
        ->backKeyEvent.Subscribe([] { AppSceneLoader::LoadSceneTransition(AppScenes::Scene_Main); })
        .Release();

    if (options.autoplay) {
        auto* child = engine::GameObject::Create("PlayAutoplay")->AddComponent<PlayAutoplay>();
        child->controller = controller;
        h.autoplay = child;
    }
    return h;
}

void OpenPlayScene(const CommandLineOptions& cl) {
    CardSceneOptions settings;
    // An empty option leaves the field at its initial value. For phonics and series, "on" gives
    // true and other non-empty text, such as "off", gives false.
    if (!cl.uiLang.empty()) settings.uiLanguage = cl.uiLang;
    if (!cl.phonics.empty()) settings.phonics = cl.phonics == "on";
    if (!cl.series.empty()) settings.series = cl.series == "on";
    ApplyCardSceneSettings(settings);
    const int levels = static_cast<int>(WordCardInfoList::Levels().size());
    // Means that no level is chosen, so the scene falls back to defaultLevel. This is the static
    // level holder, not the study::LevelController component that BuildPlayScene creates.
    LevelController::CurrentLevel = -1;
    // The command line counts from 1, CurrentLevel from 0. With 16 levels, --level 16 stores 15,
    // while 0 or 17 is logged and keeps -1. Without --level, -1 stays and nothing is logged.
    if (cl.level && *cl.level >= 1 && *cl.level <= levels)
        LevelController::CurrentLevel = *cl.level - 1;
    else if (cl.level)
        engine::Log::Error("--level {}: there are levels 1 to {}; playing the default level",
                           *cl.level, levels);
    // Registration comes before the load, which finds the scene by its name.
    RegisterPlayScene({.autoplay = cl.autoplay, .opensTheGame = true});
    engine::SceneManager::LoadScene(kPlaySceneName);
}

void RegisterPlayScene(const PlaySceneOptions& options) {
    // The options are captured by value because the builder runs after this call has returned,
    // when a temporary such as the one from OpenPlayScene is gone.
    engine::SceneManager::Register(
        kPlaySceneIndex, std::string(kPlaySceneName),
        [options](engine::Scene& scene) { BuildPlayScene(scene, options); });
}

}  // namespace grovekeep
