#include "app/MenuScene.h"

#include <functional>
#include <memory>
#include <string>

#include "app/SceneKit.h"
#include "app/StartupServices.h"
#include "app/templates/DialogTemplates.h"
#include "app/templates/MenuTemplates.h"
#include "app/templates/PopupTemplates.h"
#include "app/templates/StretchedRect.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITween.h"
#include "game/autoplay/MenuAutoplay.h"
#include "game/autoplay/MenuPositionLog.h"
#include "game/content/ScreenResolutionChangeAlert.h"
#include "game/gate/ParentalGateOpenPopUp.h"
#include "game/localization/LocalizeImage.h"
#include "game/scenes/LoadLevel.h"
#include "game/scenes/MainCanvas.h"
#include "game/scenes/MyLevelScene.h"
#include "game/scenes/MyPopupOpener.h"
#include "game/scenes/NativeShowToast.h"
#include "game/scenes/OpenPopupIfNewInstall.h"
#include "game/scenes/QuitOnDoubleBackKey.h"
#include "game/scenes/SetUIDragThreshold.h"
#include "game/scenes/SettingsDialogSelector.h"
#include "game/scenes/UnloadUnusedAssets.h"
#include "game/services/FBA.h"
#include "game/spelling/AdjustGridByAspect.h"
#include "game/spelling/AspectScaler.h"
#include "game/spelling/MyTweenButton.h"
#include "game/spelling/OnRectResizeEvent.h"
#include "game/spelling/PortraitCanvasMatch.h"
#include "game/spelling/TweenOnEnableDelay.h"

namespace grovekeep {

namespace {

// --- tuning ---
struct MenuLayout {
    engine::Vector2
        referenceResolution;  // canvas units; the height decides (see PortraitCanvasMatch)
    engine::Color sky;        // behind everything
    int levelsPerPage;
    int columns;
    float rowSpacing;
    engine::Vector3 gridAt4x3, gridAt21x9;  // (x, y, scale) of each page's grid
    engine::Vector3 titleAt4x3, titleAt21x9;
    engine::Vector2 titleSize;
    float titleDelay;                     // seconds before the title drops in
    float arrowInset;                     // from the canvas's side
    float arrowY;                         // from the canvas's centre
    engine::Vector3 catAt4x3, catAt21x9;  // from the bottom-left corner
    float cornerButton, cornerInset;      // settings and About
    float slideSeconds;                   // one page slide
    float swipeDistance;                  // screen pixels
    float popupAtStartDelay;              // --popup: seconds after the start, at the least
    float popupServicesWait;              // --popup: the most seconds it waits for analytics
    bool screenMayBlank;                  // nobody plays on an idle menu
};
constexpr MenuLayout kMenu{
    .referenceResolution = {1920, 1080},
    .sky = {0.62f, 0.83f, 0.98f, 1},
    .levelsPerPage = 8,
    .columns = 4,
    .rowSpacing = 36,
    .gridAt4x3 = {0, -50, 0.84f},
    .gridAt21x9 = {0, -40, 1.0f},
    .titleAt4x3 = {0, -30, 0.85f},
    .titleAt21x9 = {0, -20, 1.0f},
    .titleSize = {680, 240},
    .titleDelay = 0.2f,
    .arrowInset = 110,
    .arrowY = -40,
    .catAt4x3 = {150, 24, 0.8f},
    .catAt21x9 = {230, 28, 1.0f},
    .cornerButton = 120,
    .cornerInset = 90,
    .slideSeconds = 0.55f,
    .swipeDistance = 120,
    .popupAtStartDelay = 0.3f,
    .popupServicesWait = 3.0f,
    .screenMayBlank = true,
};

// The level group holds both pages side by side; it slides left by one canvas width.
std::shared_ptr<engine::AnimatorController> PageSlides() {
    // Built once on first use and shared by later menu builds. The poses take the object as a
    // parameter and keep nothing from a scene, so the controller can outlive one.
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        // from and to count canvas widths. With a parent 1920 wide, slide(0, 1) puts the group at
        // -960 for t = 0.5 and at -1920 for t = 1; slide(1, 0) runs the same way back.
        auto slide = [](float from, float to) {
            return [from, to](engine::GameObject& go, float t) {
                auto* rt = go.rectTransform();
                auto* parent = rt ? dynamic_cast<engine::RectTransform*>(rt->parent()) : nullptr;
                if (!parent) return;
                // Read at each call rather than once, so a window resized during a slide still
                // ends at a full page.
                const float width = parent->rect().width;
                rt->SetAnchoredPosition({-width * (from + (to - from) * t), 0});
            };
        };
        // Page1 rests on the first page, Animation1 goes to the second and Animation4 comes back.
        c->AddState("Page1", engine::AnimationClip::Pose([](engine::GameObject& go) {
                        go.rectTransform()->SetAnchoredPosition({0, 0});
                    }));
        c->AddState("Animation1", engine::AnimationClip::Curve(
                                      kMenu.slideSeconds, engine::Ease::OutCubic, slide(0, 1)));
        c->AddState("Animation4", engine::AnimationClip::Curve(
                                      kMenu.slideSeconds, engine::Ease::OutCubic, slide(1, 0)));
        return c;
    }();
    return controller;
}

// Each vector packs a position in x and y and a scale in z; AspectScaler gets one for a 4:3 screen
// and one for 21:9.
AspectScaler* Adapt(engine::GameObject* go, engine::Vector3 at4x3, engine::Vector3 at21x9) {
    auto* scaler = go->AddComponent<AspectScaler>();
    scaler->posScale_iPad = at4x3;
    scaler->posScale_S8 = at21x9;
    return scaler;
}

// One page of level buttons: a grid whose spacing widens with the screen.
void BuildPage(engine::RectTransform* group, int page) {
    engine::RectTransform* area = StretchedRect(("Page" + std::to_string(page + 1)).c_str(), group);
    // The group is two canvases wide, so half of it is one canvas: page 0 spans 0 to 0.5, page 1
    // spans 0.5 to 1. A third page would need this factor, the group's anchors and the slides
    // changed together.
    area->SetAnchors({page * 0.5f, 0}, {(page + 1) * 0.5f, 1});
    auto* gridGo = engine::GameObject::Create<engine::RectTransform>("Grid", area);
    const float side = kLevelButtonSize;
    const int rows = kMenu.levelsPerPage / kMenu.columns;
    // Sized for gaps of 50 although the spacing starts at 15: four columns get 4 * side + 150, and
    // the 105 units left over give AdjustGridByAspect room to widen the gaps. Two rows get 2 *
    // side + 36.
    gridGo->rectTransform()->SetSizeDelta({kMenu.columns * side + (kMenu.columns - 1) * 50,
                                           rows * side + (rows - 1) * kMenu.rowSpacing});
    auto* grid = gridGo->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({side, side});
    grid->SetSpacing({15, kMenu.rowSpacing});
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kMenu.columns;
    gridGo->AddComponent<AdjustGridByAspect>();
    Adapt(gridGo, kMenu.gridAt4x3, kMenu.gridAt21x9);
    // Levels count on from page to page, starting at 0: page 0 gets 0 to 7, page 1 gets 8 to 15.
    for (int i = 0; i < kMenu.levelsPerPage; ++i)
        engine::Instantiate(LevelButtonTemplate(page * kMenu.levelsPerPage + i),
                            gridGo->transform());
}

MyTweenButton* CornerButton(const char* name, engine::Transform* parent, const char* sprite,
                            engine::Vector2 anchor, engine::Vector2 offset) {
    MyTweenButton* button = IconButton(
        name, parent, engine::Resources::Load<engine::Sprite>(sprite), kMenu.cornerButton);
    auto* rt = button->rectTransform();
    // Both anchors are the same point, so the button keeps its size and offset counts from that
    // corner. From the right or top edge the offset has to be negative to point inward.
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(offset);
    return button;
}

// A corner button that opens `dialog` behind the parental gate.
void GatedDialogButton(MyTweenButton* button, engine::Template dialog) {
    auto* opener = button->gameObject()->AddComponent<ParentalGateOpenPopUp>();
    opener->popupParentalGate = ParentalGatePopupTemplate;
    opener->popupTemplate = std::move(dialog);
    // The dialog grows in while the gate shrinks away: the dim stays, the bright menu never
    // shows between the two.
    opener->openPopupDelay = 0;
    engine::Ref<ParentalGateOpenPopUp> ref(opener);
    button->onClick()
        .Subscribe([ref] {
            if (ref) ref->OpenParentalGate();
        })
        .Release();
}

// The settings button: its popup opener holds the dialog that SettingsDialogSelector chose
// for this edition, and the gate opens whatever the opener holds.
void SettingsButton(MyTweenButton* button) {
    auto* go = button->gameObject();
    auto* opener = go->AddComponent<MyPopupOpener>();
    auto* selector = go->AddComponent<SettingsDialogSelector>();
    selector->Grovekeep_SettingsDialog = SettingsDialogTemplate;
    selector->Spellwood_SettingsDialog = EnglishEditionSettingsDialogTemplate;
    engine::Ref<MyPopupOpener> openerRef(opener);
    // Reads opener->popupTemplate when it is called, not now, because the selector may not have
    // made its choice yet. A missing opener or an empty choice gives nullptr, and no dialog is
    // built.
    GatedDialogButton(button, [openerRef](engine::Transform* parent) -> engine::GameObject* {
        if (!openerRef || !openerRef->popupTemplate) return nullptr;
        return openerRef->popupTemplate(parent);
    });
}

// --popup: the dialogs that open at start as they look once open.
engine::Template DialogByName(const std::string& which) {
    if (which == "settings") return SettingsDialogTemplate;
    if (which == "about") return AboutDialogTemplate;
    if (which == "rate") return RateDialogTemplate;
    if (which == "feedback") return FeedbackDialogTemplate;
    if (which == "like") return LikeQuestionPopupTemplate;
    // Empty for gate, locked and welcome, which BuildMenuScene handles by name; the empty template
    // tests false there.
    return {};
}

// The scene's services: events, start-up services, the screen checks, the back key.
void BuildSceneServices(engine::Scene& scene) {
    BuildEventSystem(scene, {});
    AddStartupServices(scene);  // the run history first: the welcome popup reads it
    engine::GameObject::Create(scene, "ScreenResolutionChangeAlert")
        ->AddComponent<ScreenResolutionChangeAlert>();
    auto* setup = engine::GameObject::Create(scene, "SceneSetup");
    setup->AddComponent<UnloadUnusedAssets>();
    setup->AddComponent<SetUIDragThreshold>();
    SetScreenMayBlank(scene, kMenu.screenMayBlank);

    // The back key's bottom handler: two quick presses quit, one shows the toast.
    auto* backKey = engine::GameObject::Create(scene, "QuitOnDoubleBackKey");
    backKey->AddComponent<QuitOnDoubleBackKey>();
    backKey->AddComponent<NativeShowToast>()->background = ToastBackgroundSprite();
}

// The main canvas that everything of the menu sits on.
engine::Transform* BuildMenuCanvas(engine::Scene& scene, engine::Camera* camera) {
    engine::Canvas* canvas =
        BuildRootCanvas(scene, {.referenceResolution = kMenu.referenceResolution}, camera);
    engine::GameObject* canvasGo = canvas->gameObject();
    canvasGo->SetTag(MainCanvas::kTag);
    canvasGo->AddComponent<MainCanvas>();
    canvasGo->AddComponent<OnRectResizeEvent>();
    canvasGo->AddComponent<PortraitCanvasMatch>()->referenceResolution = kMenu.referenceResolution;
    return canvasGo->transform();
}

// The title drops in a moment after the menu opens.
void BuildTitle(engine::Transform* root) {
    auto* title = engine::GameObject::Create<engine::RectTransform>("Title", root);
    title->SetActive(false);  // wired before it is enabled
    title->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    title->rectTransform()->SetPivot({0.5f, 1});
    title->rectTransform()->SetSizeDelta(kMenu.titleSize);
    Adapt(title, kMenu.titleAt4x3, kMenu.titleAt21x9);
    auto* titleFace = StretchedRect("TitleFace", title->transform());
    auto* titleImage = titleFace->gameObject()->AddComponent<engine::Image>();
    titleImage->SetPreserveAspect(true);
    titleImage->SetRaycastTarget(false);
    titleFace->gameObject()->AddComponent<LocalizeImage>("title");
    auto* drop = titleFace->gameObject()->AddComponent<engine::UITween>();
    drop->closedScale = {0.2f, 0.2f, 1};
    drop->introDuration = 0.6f;
    drop->introEase = engine::Ease::OutBack;
    auto* entrance = title->AddComponent<TweenOnEnableDelay>();
    entrance->TweenStart = engine::Ref<engine::UITween>(drop);
    entrance->delay = kMenu.titleDelay;
    entrance->zeroScaleOnEnable = entrance->hideObjOnEnable = entrance->showObjOnTween = true;
    title->SetActive(true);
}

void OnClick(MyTweenButton* button, std::function<void()> action) {
    button->onClick().Subscribe(std::move(action)).Release();
}

// The two pages of level buttons, the swipe over them and the arrows that turn them.
MyLevelScene* BuildLevelPages(engine::Transform* root) {
    engine::RectTransform* levels = StretchedRect("Levels", root);
    auto* swipeArea = levels->gameObject()->AddComponent<engine::Image>();
    swipeArea->SetColor({1, 1, 1, 0});  // invisible, but it takes the swipes between the buttons
    engine::RectTransform* group = StretchedRect("LevelGroup", levels);
    group->SetAnchors({0, 0}, {2, 1});
    group->SetPivot({0, 0.5f});
    group->gameObject()->AddComponent<engine::Animator>()->SetController(PageSlides());
    for (int page = 0; page < MyLevelScene::numLevelIndexes; ++page) BuildPage(group, page);

    MyTweenButton* prev = PageArrow("PrevLevels", root, false);
    prev->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    prev->rectTransform()->SetAnchoredPosition({kMenu.arrowInset, kMenu.arrowY});
    MyTweenButton* next = PageArrow("NextLevels", root, true);
    next->rectTransform()->SetAnchors({1, 0.5f}, {1, 0.5f});
    next->rectTransform()->SetAnchoredPosition({-kMenu.arrowInset, kMenu.arrowY});

    levels->gameObject()->SetActive(false);  // wired before it wakes
    auto* menu = levels->gameObject()->AddComponent<MyLevelScene>();
    menu->levelGroup = engine::Ref<engine::GameObject>(group->gameObject());
    menu->prevLevelButton = engine::Ref<engine::GameObject>(prev->gameObject());
    menu->nextLevelButton = engine::Ref<engine::GameObject>(next->gameObject());
    menu->swipeDistance = kMenu.swipeDistance;
    levels->gameObject()->SetActive(true);
    engine::Ref<MyLevelScene> menuRef(menu);
    OnClick(prev, [menuRef] {
        if (menuRef) menuRef->ShowPreviousLevels();
    });
    OnClick(next, [menuRef] {
        if (menuRef) menuRef->ShowNextLevels();
    });
    return menu;
}

// Settings (behind the gate) in the top-right corner, About in the top-left.
void BuildCornerButtons(engine::Transform* root) {
    SettingsButton(CornerButton("Settings", root, "Sprites/button_settings", {1, 1},
                                {-kMenu.cornerInset, -kMenu.cornerInset}));
    // About only tells: it opens freely, and each of its links waits behind the gate.
    MyTweenButton* about = CornerButton("About", root, "Sprites/button_about", {0, 1},
                                        {kMenu.cornerInset, -kMenu.cornerInset});
    auto* aboutOpener = about->gameObject()->AddComponent<MyPopupOpener>();
    aboutOpener->popupTemplate = AboutDialogTemplate;
    engine::Ref<MyPopupOpener> aboutRef(aboutOpener);
    OnClick(about, [aboutRef] {
        if (aboutRef) aboutRef->OpenPopup();
    });
}

// --popup: opens `which` as a tap would (the settings button's gate, a locked level's
// notice), or the dialog of that name.
void OpenPopupAtStart(MyLevelScene* menu, engine::GameObject* welcome, const std::string& which) {
    engine::Ref<MyLevelScene> menuRef(menu);
    engine::Ref<ParentalGateOpenPopUp> gate(
        engine::GameObject::Find("Settings")->GetComponent<ParentalGateOpenPopUp>());
    engine::Ref<MyPopupOpener> welcomeOpener(welcome->GetComponent<MyPopupOpener>());
    const engine::Template dialog = DialogByName(which);
    // A dialog reports its opening (feedback's "DISLIKE"): it opens once the analytics
    // client is up, which takes a second after the start, not before.
    const float since = engine::Time::time();
    menu->InvokeRepeating("OpenPopupAtStart", kMenu.popupAtStartDelay, 0.05f, [=] {
        if (!FBA::IsReady() && engine::Time::time() - since < kMenu.popupServicesWait) return;
        if (menuRef) menuRef->CancelInvoke("OpenPopupAtStart");
        if (dialog)
            MyPopupOpener::CreatePopup(dialog, MainCanvas::GetCanvas(), nullptr, "", nullptr);
        if (which == "gate" && gate) gate->OpenParentalGate();
        if (which == "welcome" && welcomeOpener) welcomeOpener->OpenPopup();
        if (which == "locked") {
            for (auto* load : engine::FindObjectsOfType<LoadLevel>())
                if (load->level == 1) load->PerformTransition();
        }
    });
}

}  // namespace

void BuildMenuScene(engine::Scene& scene, const MenuSceneOptions& options) {
    engine::Camera* camera = BuildCamera(scene, {.background = kMenu.sky});
    BuildSceneServices(scene);
    engine::Transform* root = BuildMenuCanvas(scene, camera);
    MenuBackground(root);
    BuildTitle(root);
    MyLevelScene* menu = BuildLevelPages(root);
    engine::GameObject* cat = MenuCat(root);
    cat->rectTransform()->SetAnchors({0, 0}, {0, 0});
    Adapt(cat, kMenu.catAt4x3, kMenu.catAt21x9);
    BuildCornerButtons(root);

    // The welcome, once, after a new install.
    auto* welcome = engine::GameObject::Create(scene, "Welcome");
    welcome->AddComponent<MyPopupOpener>()->popupTemplate = WelcomePopupTemplate;
    welcome->AddComponent<OpenPopupIfNewInstall>();

    if (!options.popup.empty()) OpenPopupAtStart(menu, welcome, options.popup);
    if (options.debugPositions) {
        engine::GameObject::Create(scene, "MenuPositionLog")
            ->AddComponent<MenuPositionLog>()
            ->camera = engine::Ref<engine::Camera>(camera);
    }
    if (options.autoplay) {
        auto* child = engine::GameObject::Create(scene, "Autoplay")->AddComponent<MenuAutoplay>();
        child->camera = engine::Ref<engine::Camera>(camera);
        child->menu = engine::Ref<MyLevelScene>(menu);
        child->levels = options.autoplayLevels;
    }
    engine::Log::Info("Menu scene: {} levels", MyLevelScene::numLevelIndexes * kMenu.levelsPerPage);
}

}  // namespace grovekeep
