/*
 * Assembles one page of the play scene under a single object. BuildPageRig makes the camera and
 * canvas, BuildStudyCard fills the canvas with the picture, dock and player, and the exam button
 * is added to the same content. The components on the page object are then given pointers to these
 * parts, so the rig and card must exist before the wiring starts.
 */
#include "app/templates/PageTemplate.h"

#include "app/SceneKit.h"
#include "app/templates/PlayTemplates.h"
#include "app/templates/PopupTemplates.h"
#include "app/templates/StudyCardTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/MyPopupOpener.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/WordCardPlayer.h"
#include "game/spelling/WordCardView.h"
#include "game/study/ExamButton.h"
#include "game/study/ExamButtonPlayer.h"
#include "game/study/MyPage.h"
#include "game/study/TranslateDragEvents.h"

namespace grovekeep {

namespace {

// --- tuning ---
struct PageLook {
    engine::Vector2 referenceResolution;  // canvas units of the scaler
    float matchWidthOrHeight;             // 1: the height decides
    engine::Color background;             // every page camera clears to it
    StudyCardLayout card;
};
// With the height deciding, the canvas is 1080 units high on any screen and only its width varies:
// a 2048x1536 screen gives 1440x1080 units.
constexpr PageLook kPage{
    .referenceResolution = {1920, 1080},
    .matchWidthOrHeight = 1,
    .background = {0.78f, 0.88f, 0.96f, 1},
    .card = {.cellSize = {150, 150}, .cellSpacing = {12, 12}, .bottomDockPadding = 24},
};

}  // namespace

engine::GameObject* PageTemplate(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("Page", parent);
    PageRig rig = BuildPageRig(
        go->scene(), {.name = "Page",
                      .camera = {.background = kPage.background, .depth = -1, .main = false},
                      .canvas = {
                          .referenceResolution = kPage.referenceResolution,
                          .matchWidthOrHeight = kPage.matchWidthOrHeight,
                      }});
    // The page owns its camera and canvas: they come and go with it.
    rig.camera->transform()->SetParent(go->transform(), false);
    rig.canvas->transform()->SetParent(go->transform(), false);
    rig.camera->SetEnabled(false);  // the page controller switches the current page's on

    const StudyCard card = BuildStudyCard(rig, kPage.card);
    // Swipes on the picture and over the dock turn pages; letters keep their own drags.
    card.player->gameObject()->AddComponent<TranslateDragEvents>();
    card.dock->gameObject()->AddComponent<TranslateDragEvents>();

    // The button comes back inactive, but its components can still be fetched and wired. It covers
    // the middle of the page, so it needs the drag events too, or a swipe starting on it would not
    // turn the page.
    auto* examButton = ExamButtonTemplate(rig.content.get())->GetComponent<ExamButton>();
    examButton->gameObject()->AddComponent<TranslateDragEvents>();
    auto* examPlayer = go->AddComponent<ExamButtonPlayer>();
    examPlayer->dock = card.dock;
    examPlayer->examButton = examButton;
    // Relies on the WordCardView sitting on the same object as the player.
    examPlayer->wordCardView = card.player->GetComponent<WordCardView>();

    // Stores the function itself; the dialog is not built until the opener calls it.
    go->AddComponent<MyPopupOpener>()->popupTemplate = PlayViewDialogTemplate;
    auto* page = go->AddComponent<MyPage>();
    page->camera = rig.camera;
    page->canvas = rig.canvas;
    page->wcPlayer = card.player;
    page->examButtonPlayer = examPlayer;
    page->viewSound = engine::Resources::Load<engine::AudioClip>("Effects/view");
    return go;
}

}  // namespace grovekeep
