#include "app/ExamScene.h"

#include "app/CardCanvasLayout.h"
#include "app/SceneKit.h"
#include "app/StartupServices.h"
#include "app/templates/CardTemplates.h"
#include "app/templates/DialogTemplates.h"
#include "app/templates/ExamTemplates.h"
#include "app/templates/LetterTemplates.h"
#include "app/templates/PlayTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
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
#include "game/gate/FinishExamShowQuestion.h"
#include "game/scenes/AppSceneLoader.h"
#include "game/scenes/BackKeyEvent.h"
#include "game/scenes/MainCanvas.h"
#include "game/scenes/MyPopup.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/FrostShader.h"
#include "game/spelling/MyAspectRatioFitter.h"

namespace grovekeep {

namespace {

// --- tuning ---
constexpr const CardCanvasLayout& kLayout = kCardCanvasLayout;
constexpr int kDefaultLevel = 0;  // examined when no level was chosen

// The landscape of the exam-button page, fitted like a card's picture.
ExamBackgroundLoader* BuildBackground(engine::Transform* parent) {
    // The picture is the landscape texture set here; the loader is returned so that the scene's
    // handles can expose it.
    auto* go = engine::GameObject::Create<engine::RectTransform>("Background", parent);
    go->AddComponent<engine::RawImage>()->SetTexture(
        engine::Resources::Load<engine::Texture>("Images/landscape"));
    go->AddComponent<MyAspectRatioFitter>();
    return go->AddComponent<ExamBackgroundLoader>();
}

}  // namespace

ExamSceneHandles BuildExamScene(engine::Scene& scene, const ExamSceneOptions& options) {
    RegisterFrostShader();
    PageRig page = BuildPageRig(scene, {.name = "Exam",
                                        .camera = {.background = kLayout.background},
                                        .canvas =
                                            {
                                                .referenceResolution = kLayout.referenceResolution,
                                                .matchWidthOrHeight = kLayout.matchWidthOrHeight,
                                            },
                                        .playArea = false});
    BuildEventSystem(scene, {.pixelDragThreshold = kLayout.pixelDragThreshold});
    SetScreenMayBlank(scene, false);  // a child plays
    engine::GameObject::Create(scene, "ScreenResolutionChangeAlert")
        ->AddComponent<ScreenResolutionChangeAlert>();
    AddStartupServices(scene);
    // Popups of the exam (the like-question after it) open on this canvas.
    page.canvas->gameObject()->SetTag(MainCanvas::kTag);
    page.canvas->gameObject()->AddComponent<MainCanvas>();
    // The back key leaves the exam for the menu (an open popup takes it first).
    engine::GameObject::Create(scene, "BackKey")
        ->AddComponent<BackKeyEvent>()
        ->backKeyEvent.Subscribe([] { AppSceneLoader::LoadSceneTransition(AppScenes::Scene_Main); })
        .Release();
    engine::Transform* content = page.content.get();

    ExamBackgroundLoader* background = BuildBackground(content);
    // The four pictures' parent, the size of the canvas.
    engine::GameObject* examRoot = StretchedRect("ExamRoot", content)->gameObject();
    // The dock: one row of slots, in the middle while a question is asked, scaled to the width.
    DockLetterController* dock =
        BuildLetterDock(content, kLayout.cellSize, kLayout.cellSpacing, kLayout.bottomDockPadding);
    engine::GameObject* stars = ExamStarsTemplate(content);
    engine::GameObject* rabbit = RabbitTemplate(content, options.finaleScene);

    auto* examGo = engine::GameObject::Create(scene, "Exam");
    auto* player = examGo->AddComponent<ExamCardPlayer>();
    player->examRootObj = examRoot;
    player->examCardTemplate = ExamCardTemplate;
    player->dock = dock;
    player->errorSound = engine::Resources::Load<engine::AudioClip>("Effects/error");
    player->applausesSound = engine::Resources::Load<engine::AudioClip>("Effects/applause");
    player->rabbit = rabbit;
    player->stars = stars;
    auto* start = examGo->AddComponent<StartExam>();
    start->defaultLevel = kDefaultLevel;
    start->player = player;

    // The way back without keys; the pictures give up a column at the left for it.
    HomeButtonTemplate(page.canvas->transform(), examRoot->rectTransform());

    // After a good exam, maybe: do you like the game? (hidden until then)
    engine::GameObject* questionGo = LikeQuestionPopupTemplate(page.canvas->transform());
    auto* questionPopup = questionGo->GetComponent<MyPopup>();
    questionPopup->canvas = engine::Ref<engine::Canvas>(page.canvas.get());
    auto* question = examGo->AddComponent<FinishExamShowQuestion>();
    question->messagePopup = engine::Ref<MyPopup>(questionPopup);
    player->finishExamShowQuestion = engine::Ref<FinishExamShowQuestion>(question);

    ExamSceneHandles h{.player = player,
                       .start = start,
                       .dock = dock,
                       .stars = stars->GetComponent<ExamSetStarCount>(),
                       .rabbit = rabbit->GetComponent<RabbitPlaySoundAndExit>(),
                       .background = background,
                       .camera = page.camera,
                       .likeQuestion = question};
    if (options.autoplay) {
        auto* child =
            engine::GameObject::Create(scene, "ExamAutoplay")->AddComponent<ExamAutoplay>();
        child->player = player;
        child->camera = page.camera;
        h.autoplay = child;
    }
    return h;
}

}  // namespace grovekeep
