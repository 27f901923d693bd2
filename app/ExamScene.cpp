#include "app/ExamScene.h"

#include "app/FrostShader.h"
#include "app/templates/CanvasSizedRect.h"
#include "app/templates/CardTemplates.h"
#include "app/templates/ExamTemplates.h"
#include "app/templates/LetterTemplates.h"
#include "app/templates/StretchedRect.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/ExamAutoplay.h"
#include "game/content/ScreenResolutionChangeAlert.h"
#include "game/exam/ExamBackgroundLoader.h"
#include "game/exam/ExamCardPlayer.h"
#include "game/exam/ExamSetStarCount.h"
#include "game/exam/RabbitPlaySoundAndExit.h"
#include "game/exam/StartExam.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/MyAspectRatioFitter.h"

namespace grovekeep {

namespace {

// --- tuning ---
struct ExamSceneLayout {
    engine::Vector2 referenceResolution;  // canvas units of the scaler
    float matchWidthOrHeight;             // 1: the height decides
    engine::Color background;
    engine::Vector2 cellSize;  // the dock's grid cell (= the letter tiles)
    engine::Vector2 cellSpacing;
    float bottomDockPadding;
    int pixelDragThreshold;  // at 160 dpi
    int defaultLevel;        // examined when no level was chosen
};
constexpr ExamSceneLayout kLayout{
    .referenceResolution = {1920, 1080},
    .matchWidthOrHeight = 1,
    .background = {0.78f, 0.88f, 0.96f, 1},
    .cellSize = {150, 150},
    .cellSpacing = {12, 12},
    .bottomDockPadding = 24,
    .pixelDragThreshold = 10,
    .defaultLevel = 0,
};

engine::RectTransform* Rect(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

}  // namespace

void RegisterExamScene(int buildIndex, ExamSceneOptions options) {
    engine::SceneManager::Register(buildIndex, kExamSceneName, [options](engine::Scene& scene) {
        BuildExamScene(scene, options);
    });
}

ExamSceneHandles BuildExamScene(engine::Scene&, const ExamSceneOptions& options) {
    RegisterFrostShader();
    ExamSceneHandles h;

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
    auto* canvasGo = engine::GameObject::Create<engine::RectTransform>("Canvas");
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    auto* scaler = canvasGo->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kLayout.referenceResolution;
    scaler->matchWidthOrHeight = kLayout.matchWidthOrHeight;
    scaler->Apply();
    engine::Transform* root = canvasGo->transform();

    // The landscape of the exam-button page, fitted like a card's picture.
    auto* backgroundGo = engine::GameObject::Create<engine::RectTransform>("Background", root);
    backgroundGo->AddComponent<engine::RawImage>()->SetTexture(
        engine::Resources::Load<engine::Texture>("Images/landscape"));
    backgroundGo->AddComponent<MyAspectRatioFitter>();
    h.background = backgroundGo->AddComponent<ExamBackgroundLoader>();

    // The four pictures' parent, the size of the canvas.
    engine::GameObject* examRoot = StretchedRect("ExamRoot", root)->gameObject();

    // The dock, inside a rectangle the size of the canvas.
    auto* dockAreaGo = engine::GameObject::Create<engine::RectTransform>("DockArea", root);
    auto* dockArea = dockAreaGo->AddComponent<CanvasSizedRect>();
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
    auto* dock = dockGo->AddComponent<DockLetterController>();
    dock->dockLetterTemplate = DockLetterTemplate;
    dock->dragLetterTemplate = DragLetterTemplate;
    dock->spellButtonTemplate = SpellButtonTemplate;
    dock->bottomDockPadding = kLayout.bottomDockPadding;
    h.dock = dock;
    engine::Ref<DockLetterController> dockRef(dock);
    dockArea->OnResized
        .Subscribe([dockRef] {
            if (dockRef) dockRef->UpdateDockSizeAndScale();
        })
        .Release();

    engine::GameObject* stars = ExamStarsTemplate(root);
    h.stars = stars->GetComponent<ExamSetStarCount>();
    engine::GameObject* rabbit = RabbitTemplate(root, options.finaleScene);
    h.rabbit = rabbit->GetComponent<RabbitPlaySoundAndExit>();

    auto* examGo = engine::GameObject::Create("Exam");
    auto* player = examGo->AddComponent<ExamCardPlayer>();
    player->examRootObj = examRoot;
    player->examCardTemplate = ExamCardTemplate;
    player->dock = dock;
    player->errorSound = engine::Resources::Load<engine::AudioClip>("Effects/error");
    player->applausesSound = engine::Resources::Load<engine::AudioClip>("Effects/applause");
    player->rabbit = rabbit;
    player->stars = stars;
    h.player = player;
    auto* start = examGo->AddComponent<StartExam>();
    start->defaultLevel = kLayout.defaultLevel;
    start->player = player;
    h.start = start;

    if (options.autoplay) {
        auto* child = engine::GameObject::Create("ExamAutoplay")->AddComponent<ExamAutoplay>();
        child->player = player;
        child->camera = camera;
        h.autoplay = child;
    }
    return h;
}

}  // namespace grovekeep
