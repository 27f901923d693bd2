/*
 * Fills a scene with a label and two ways back to Scene_Main, a button and the back key, which
 * share one handler. The camera is built before the canvas because the canvas is drawn by it, and
 * the label and button are then parented to that canvas. The level is read once while building, so
 * the text does not follow a later change of LevelController::CurrentLevel.
 */
#include "app/PlaceholderScenes.h"

#include <string>

#include "app/SceneKit.h"
#include "app/templates/PopupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/LevelController.h"
#include "game/content/WordCardInfoList.h"
#include "game/scenes/AppSceneLoader.h"
#include "game/scenes/BackKeyEvent.h"
#include "game/scenes/MainCanvas.h"
#include "game/spelling/MyTweenButton.h"

namespace grovekeep {

namespace {

// --- tuning ---
constexpr engine::Color kBackground{0.80f, 0.90f, 0.97f, 1};
constexpr engine::Color kTextColour{0.18f, 0.32f, 0.55f, 1};

void BuildPlaceholder(engine::Scene& scene, AppScenes which) {
    engine::Camera* camera = BuildCamera(scene, {.background = kBackground});
    BuildEventSystem(scene, {});
    engine::Canvas* canvas = BuildRootCanvas(scene, {}, camera);
    canvas->gameObject()->SetTag(MainCanvas::kTag);
    canvas->gameObject()->AddComponent<MainCanvas>();

    // CurrentLevel counts from zero. The list name is looked up with it unchanged, while the label
    // adds one for the reader: level 0 is shown as "1", followed by the name of list 0.
    const int level = LevelController::CurrentLevel;
    auto* label = engine::GameObject::Create<engine::RectTransform>("Name", canvas->transform());
    label->rectTransform()->SetSizeDelta({1600, 300});
    label->rectTransform()->SetAnchoredPosition({0, 120});
    auto* text = label->AddComponent<engine::Text>();
    text->SetText(std::string(AppSceneName(which)) + "\n" + std::to_string(level + 1) + " · " +
                  WordCardInfoList::GetListName(level));
    text->SetFontSize(90);
    text->SetColor(kTextColour);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);

    // Captures nothing, so both subscriptions below can keep using it after this function has
    // returned.
    auto back = [] { AppSceneLoader::LoadSceneTransition(AppScenes::Scene_Main); };
    MyTweenButton* button = TextButton("Back", canvas->transform(), "←", 260, 160, 110);
    button->rectTransform()->SetAnchoredPosition({0, -220});
    button->onClick().Subscribe(back).Release();
    engine::GameObject::Create(scene, "BackKey")
        ->AddComponent<BackKeyEvent>()
        ->backKeyEvent.Subscribe(back)
        .Release();
    engine::Log::Info("{}: placeholder, level {}", AppSceneName(which), level);
}

}  // namespace

void BuildPlaceholderPlayScene(engine::Scene& scene) {
    BuildPlaceholder(scene, AppScenes::Scene_Play);
}

}  // namespace grovekeep
