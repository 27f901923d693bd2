#include "app/CardScene.h"

#include "app/Autoplay.h"
#include "app/CardSceneDirector.h"
#include "app/CommandLine.h"
#include "app/FrostShader.h"
#include "app/templates/CanvasSizedRect.h"
#include "app/templates/CardTemplates.h"
#include "app/templates/LetterTemplates.h"
#include "app/templates/PlayArea.h"
#include "app/templates/StretchedRect.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/content/LevelController.h"
#include "game/content/ScreenResolutionChangeAlert.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfo.h"
#include "game/content/WordCardInfoList.h"
#include "game/content/WordCardList.h"
#include "game/localization/MyLang.h"
#include "game/localization/MyLocalization.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/MyAspectRatioFitter.h"
#include "game/spelling/WordCardPlayer.h"
#include "game/spelling/WordCardView.h"
#include "game/state/AppSettings.h"

namespace grovekeep {

namespace {

// --- tuning ---
struct CardSceneLayout {
    engine::Vector2 referenceResolution;  // canvas units of the scaler
    float matchWidthOrHeight;             // 1: the height decides
    engine::Color background;
    engine::Vector2 cellSize;  // the dock's grid cell (= the letter tiles)
    engine::Vector2 cellSpacing;
    float bottomDockPadding;
    int pixelDragThreshold;  // at 160 dpi
};
constexpr CardSceneLayout kLayout{
    .referenceResolution = {1920, 1080},
    .matchWidthOrHeight = 1,
    .background = {0.78f, 0.88f, 0.96f, 1},
    .cellSize = {150, 150},
    .cellSpacing = {12, 12},
    .bottomDockPadding = 24,
    .pixelDragThreshold = 10,
};

engine::RectTransform* Rect(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

}  // namespace

std::shared_ptr<const WordCardInfo> FindCardInfo(const std::string& resName, int& level) {
    const auto& levels = WordCardInfoList::Levels();
    for (size_t l = 0; l < levels.size(); ++l) {
        if (!levels[l]) continue;
        for (const auto& info : *levels[l]) {
            if (info && info->resName() == resName) {
                level = static_cast<int>(l);
                return info;
            }
        }
    }
    level = -1;
    return nullptr;
}

bool RegisterCardScene(const CommandLineOptions& cl) {
    CardSceneOptions options;
    options.resName = cl.card;
    if (!cl.uiLang.empty()) options.uiLanguage = cl.uiLang;
    if (!cl.phonics.empty()) options.phonics = cl.phonics == "on";
    if (!cl.series.empty()) options.series = cl.series == "on";
    options.autoplay = cl.autoplay;
    options.debugPositions = cl.debugPositions;
    ApplyCardSceneSettings(options);
    int level = -1;
    if (!FindCardInfo(options.resName, level)) {
        engine::Log::Error("Card scene: no card named \"{}\" in the levels", options.resName);
        return false;
    }
    engine::SceneManager::Register(engine::SceneManager::sceneCountInBuildSettings(),
                                   kCardSceneName, [options](engine::Scene& scene) {
                                       if (!BuildCardScene(scene, options))
                                           engine::Engine::RequestQuit();
                                   });
    return true;
}

void ApplyCardSceneSettings(const CardSceneOptions& options) {
    if (options.uiLanguage) {
        // For this run only: the stored choice stays as it is.
        MyLang::CurrentLanguage();
        MyLocalization::SetLanguage(*options.uiLanguage == "uk" ? LangCode::UK : LangCode::RU);
    }
    if (options.phonics) AppSettings::SetUsePhonics(*options.phonics);
    if (options.series) AppSettings::SetAssembleLettersInSeries(*options.series);
}

std::optional<CardSceneHandles> BuildCardScene(engine::Scene&, const CardSceneOptions& options) {
    RegisterFrostShader();
    CardSceneHandles h;

    // The card: in its level's list, so completing it stores the level's opened cards.
    int level = -1;
    std::shared_ptr<const WordCardInfo> info = options.info;
    if (info) {
        h.list = std::make_shared<WordCardList>(WordCardList::Infos{info}, 0, false);
    } else {
        info = FindCardInfo(options.resName, level);
        if (!info) {
            engine::Log::Error("Card scene: no card named \"{}\" in the levels", options.resName);
            return std::nullopt;
        }
        h.list = std::make_shared<WordCardList>(level);
        // Cards opened before stay opened; the chosen one is always played afresh.
        h.list->ApplyStatusToCards(WordCard::WordCardStatus::Complete,
                                   WordCardInfoList::GetOpenCardCount(level));
        for (int i = 0; i < h.list->count(); ++i) {
            if (h.list->wordCardList[static_cast<size_t>(i)]->cardInfo == info) {
                h.card = h.list->wordCardList[static_cast<size_t>(i)];
                while (h.list->currentIndex() < i && h.list->SelectNext()) {
                }
            }
        }
    }
    if (!h.card) h.card = h.list->wordCardList.front();
    h.card->SetStatus(WordCard::WordCardStatus::NotStarted);
    h.list->UpdateLockIndex();
    LevelController::CurrentLevel = level;

    // Camera, listener, event system, resolution watch.
    auto* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* camera = camGo->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kLayout.background);
    camGo->AddComponent<engine::AudioListener>();
    h.camera = camera;
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    events->SetPixelDragThreshold(kLayout.pixelDragThreshold);
    engine::GameObject::Create("ScreenResolutionChangeAlert")
        ->AddComponent<ScreenResolutionChangeAlert>();

    // Canvas.
    auto* canvasGo = engine::GameObject::Create<engine::RectTransform>("Canvas");
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    auto* scaler = canvasGo->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kLayout.referenceResolution;
    scaler->matchWidthOrHeight = kLayout.matchWidthOrHeight;
    scaler->Apply();

    // The picture under frost, filling the screen.
    engine::RectTransform* pictureRt = StretchedRect("Picture", canvasGo->transform());
    engine::GameObject* picture = pictureRt->gameObject();
    picture->AddComponent<engine::RawImage>();
    picture->AddComponent<MyAspectRatioFitter>();
    auto* view = picture->AddComponent<WordCardView>();
    view->shader = engine::Shader::Create("Shaders/Frost");
    view->defaultTexture = engine::Resources::Load<engine::Texture>("Images/landscape");
    auto* player = picture->AddComponent<WordCardPlayer>();
    player->applausesSound = engine::Resources::Load<engine::AudioClip>("Effects/applause");
    h.view = view;
    h.player = player;

    engine::GameObject* sparkles = SparklesTemplate(canvasGo->transform());
    view->shineParticles = sparkles;

    // The dock at the bottom, inside a rectangle the size of the canvas.
    auto* dockAreaGo =
        engine::GameObject::Create<engine::RectTransform>("DockArea", canvasGo->transform());
    dockAreaGo->AddComponent<CanvasSizedRect>();
    Rect(dockAreaGo)->SetSizeDelta(kLayout.referenceResolution);
    auto* dockGo =
        engine::GameObject::Create<engine::RectTransform>("Dock", dockAreaGo->transform());
    auto* grid = dockGo->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(kLayout.cellSize);
    grid->SetSpacing(kLayout.cellSpacing);
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    dockGo->AddComponent<engine::CanvasGroup>();

    // Sparkles for a card opened without being played burst along the dock's row.
    engine::GameObject* burst = DockSparkleBurstTemplate(dockAreaGo->transform());
    auto* burstRt = Rect(burst);
    burstRt->SetAnchors({0.5f, 0}, {0.5f, 0});
    burstRt->SetAnchoredPosition({0, kLayout.bottomDockPadding + kLayout.cellSize.y * 0.5f});
    player->ps = burst->GetComponent<engine::ParticleSystem>();

    // The play area of the loose letters, over everything else.
    engine::GameObject* areaGo = PlayAreaTemplate(canvasGo->transform());
    auto* area = areaGo->GetComponent<PlayArea>();
    area->dock = Rect(dockGo);

    auto* dock = dockGo->AddComponent<DockLetterController>();
    dock->dockLetterTemplate = DockLetterTemplate;
    dock->dragLetterTemplate = DragLetterTemplate;
    dock->spellButtonTemplate = SpellButtonTemplate;
    dock->DragLettersParent = area->lettersParent;
    dock->bottomDockPadding = kLayout.bottomDockPadding;
    player->dock = dock;
    h.dock = dock;
    engine::Ref<DockLetterController> dockRef(dock);
    dockAreaGo->GetComponent<CanvasSizedRect>()
        ->OnResized
        .Subscribe([dockRef] {
            if (dockRef) dockRef->UpdateDockSizeAndScale();
        })
        .Release();

    auto* director = engine::GameObject::Create("CardScene")->AddComponent<CardSceneDirector>();
    director->list = h.list;
    director->card = h.card;
    director->player = player;
    director->camera = camera;
    director->debugPositions = options.debugPositions;

    if (options.autoplay) {
        auto* child = engine::GameObject::Create("Autoplay")->AddComponent<Autoplay>();
        child->dock = dock;
        child->player = player;
        child->camera = camera;
        h.autoplay = child;
    }
    engine::Log::Info("Card scene: {} ({}), level {}", h.card->cardInfo->resName(),
                      h.card->LocalizedName(), level);
    return h;
}

}  // namespace grovekeep
