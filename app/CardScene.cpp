/*
 * Builds a playable scene around one word card, picked by resource name or supplied by the caller.
 * RegisterCardScene turns command-line options into scene options, applies the settings, checks
 * the name and registers a builder that runs when the scene is loaded. That builder,
 * BuildCardScene, chooses the card and its list first, then creates the page, dock and player and
 * hands them to a CardSceneDirector. Settings come before the lookup because the levels searched
 * belong to the current learning language. BuildCardScene does not apply them itself, so a direct
 * caller runs ApplyCardSceneSettings beforehand.
 */
#include "app/CardScene.h"

#include "app/CardCanvasLayout.h"
#include "app/CommandLine.h"
#include "app/SceneKit.h"
#include "app/StartupServices.h"
#include "app/templates/PlayTemplates.h"
#include "app/templates/StudyCardTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/CardSceneDirector.h"
#include "game/content/ScreenResolutionChangeAlert.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfo.h"
#include "game/content/WordCardInfoList.h"
#include "game/content/WordCardList.h"
#include "game/localization/MyLang.h"
#include "game/localization/MyLocalization.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/FrostShader.h"
#include "game/spelling/MyAspectRatioFitter.h"
#include "game/spelling/PlayArea.h"
#include "game/spelling/WordCardPlayer.h"
#include "game/spelling/WordCardView.h"
#include "game/state/AppSettings.h"
#include "game/study/LevelController.h"

namespace grovekeep {

namespace {

// --- tuning ---
constexpr const CardCanvasLayout& kLayout = kCardCanvasLayout;

// Where a card sits in the levels.
struct CardPlace {
    // Null means not found, and `level` is then -1.
    std::shared_ptr<const WordCardInfo> info;
    int level = -1;
};

// Linear search in level order; the first card with this name wins if several levels hold it.
CardPlace FindCardPlace(const std::string& resName) {
    const auto& levels = WordCardInfoList::Levels();
    for (size_t l = 0; l < levels.size(); ++l) {
        // A null level is passed over but still counted, so `l` stays the level's real index.
        if (!levels[l]) continue;
        for (const auto& info : *levels[l]) {
            if (info && info->resName() == resName) return {info, static_cast<int>(l)};
        }
    }
    return {};
}

// The card to play in its list: in its level's list, so completing it stores the level's
// opened cards; a card of one's own in a list of one. nullopt (after an error log) for an
// unknown card.
struct ChosenCard {
    std::shared_ptr<WordCardList> list;
    std::shared_ptr<WordCard> card;
    // Index from 0; stays -1 for a card of one's own, which belongs to no level.
    int level = -1;
};
std::optional<ChosenCard> ChooseCard(const CardSceneOptions& options) {
    ChosenCard chosen;
    if (options.info) {
        // `info` takes precedence: `resName` is not looked at and `level` stays -1.
        chosen.list = std::make_shared<WordCardList>(WordCardList::Infos{options.info}, 0, false);
    } else {
        const CardPlace place = FindCardPlace(options.resName);
        if (!place.info) {
            engine::Log::Error("Card scene: no card named \"{}\" in the levels", options.resName);
            return std::nullopt;
        }
        chosen.level = place.level;
        chosen.list = std::make_shared<WordCardList>(place.level);
        // Cards opened before stay opened; the chosen one is always played afresh.
        chosen.list->ApplyStatusToCards(WordCard::WordCardStatus::Complete,
                                        WordCardInfoList::GetOpenCardCount(place.level));
        // Matches by pointer, not by name: the list has to hold the same WordCardInfo objects that
        // Levels() returned. The second condition ends the loop once the card is found.
        for (int i = 0; i < chosen.list->count() && !chosen.card; ++i) {
            if (chosen.list->wordCardList[static_cast<size_t>(i)]->cardInfo != place.info) continue;
            chosen.card = chosen.list->wordCardList[static_cast<size_t>(i)];
            // The condition does the work: each SelectNext moves the selection towards card i.
            // From index 0 with i = 3 that is three calls; a false result ends the walk early, so
            // it can't spin forever.
            while (chosen.list->currentIndex() < i && chosen.list->SelectNext()) {
            }
        }
    }
    // Reached with no card by the list of one, where the branch above fills in the list alone;
    // also the fallback when no entry matched.
    if (!chosen.card) chosen.card = chosen.list->wordCardList.front();
    // Has to follow ApplyStatusToCards, which may have marked this very card Complete among the
    // opened ones.
    chosen.card->SetStatus(WordCard::WordCardStatus::NotStarted);
    chosen.list->UpdateLockIndex();
    return chosen;
}

}  // namespace

// `level` is written in every case: a miss overwrites the caller's value with -1.
std::shared_ptr<const WordCardInfo> FindCardInfo(const std::string& resName, int& level) {
    const CardPlace place = FindCardPlace(resName);
    level = place.level;
    return place.info;
}

bool RegisterCardScene(const CommandLineOptions& cl) {
    CardSceneOptions options;
    options.resName = cl.card;
    // An empty string means the option was not given. The optional then stays empty and the
    // current language is kept.
    if (!cl.uiLang.empty()) options.uiLanguage = cl.uiLang;
    // Three states: not given leaves the stored setting alone, "on" stores true, and "off" stores
    // false rather than counting as absent.
    if (!cl.phonics.empty()) options.phonics = cl.phonics == "on";
    if (!cl.series.empty()) options.series = cl.series == "on";
    options.autoplay = cl.autoplay;
    options.debugPositions = cl.debugPositions;
    ApplyCardSceneSettings(options);
    // A wrong name is refused here, before any scene is registered. The builder looks the card up
    // again when it runs.
    if (!FindCardPlace(options.resName).info) {
        engine::Log::Error("Card scene: no card named \"{}\" in the levels", options.resName);
        return false;
    }
    // The scene count serves as the index, which puts this scene right behind the existing ones.
    // The lambda copies `options` because it runs after this function has returned.
    engine::SceneManager::Register(engine::SceneManager::sceneCountInBuildSettings(),
                                   kCardSceneName, [options](engine::Scene& scene) {
                                       // Without a card there is nothing to play, so a failed
                                       // build ends the program.
                                       if (!BuildCardScene(scene, options))
                                           engine::Engine::RequestQuit();
                                   });
    return true;
}

void ApplyCardSceneSettings(const CardSceneOptions& options) {
    if (options.uiLanguage) {
        // For this run only: the stored choice stays as it is.
        MyLang::CurrentLanguage();
        // Anything other than "uk" selects Russian; the command line lets through just "ru" and
        // "uk".
        MyLocalization::SetLanguage(*options.uiLanguage == "uk" ? LangCode::UK : LangCode::RU);
    }
    // Tests whether a value was given, not whether it is true, so an explicit false is stored too.
    if (options.phonics) AppSettings::SetUsePhonics(*options.phonics);
    if (options.series) AppSettings::SetAssembleLettersInSeries(*options.series);
}

std::optional<CardSceneHandles> BuildCardScene(engine::Scene& scene,
                                               const CardSceneOptions& options) {
    // Done before anything is created, so an unknown card leaves `scene` untouched.
    std::optional<ChosenCard> chosen = ChooseCard(options);
    if (!chosen) return std::nullopt;
    LevelController::CurrentLevel = chosen->level;
    RegisterFrostShader();

    PageRig page = BuildPageRig(scene, {.name = "Card",
                                        .camera = {.background = kLayout.background},
                                        .canvas = {
                                            .referenceResolution = kLayout.referenceResolution,
                                            .matchWidthOrHeight = kLayout.matchWidthOrHeight,
                                        }});
    BuildEventSystem(scene, {.pixelDragThreshold = kLayout.pixelDragThreshold});
    SetScreenMayBlank(scene, false);  // a child plays
    engine::GameObject::Create(scene, "ScreenResolutionChangeAlert")
        ->AddComponent<ScreenResolutionChangeAlert>();
    AddStartupServices(scene);

    const StudyCard study = BuildStudyCard(page, {.cellSize = kLayout.cellSize,
                                                  .cellSpacing = kLayout.cellSpacing,
                                                  .bottomDockPadding = kLayout.bottomDockPadding});
    WordCardPlayer* player = study.player;
    DockLetterController* dock = study.dock;
    HomeButtonTemplate(page.canvas->transform());  // the way back without keys

    auto* director =
        engine::GameObject::Create(scene, "CardScene")->AddComponent<CardSceneDirector>();
    director->debugPositions = options.debugPositions;
    // The director shares ownership of list and card, which keeps them alive after `chosen` goes
    // out of scope here.
    director->list = chosen->list;
    director->card = chosen->card;
    director->player = player;
    director->camera = page.camera;

    // `autoplay` stays empty unless the option below fills it.
    CardSceneHandles h{.player = player,
                       .dock = dock,
                       .view = player->GetComponent<WordCardView>(),
                       .camera = page.camera,
                       .list = chosen->list,
                       .card = chosen->card};
    if (options.autoplay) {
        auto* child = engine::GameObject::Create(scene, "Autoplay")->AddComponent<Autoplay>();
        child->dock = dock;
        child->player = player;
        child->camera = page.camera;
        h.autoplay = child;
    }
    // The level is logged as an index from 0, so the menu's level 1 appears as 0 and a card of
    // one's own as -1.
    engine::Log::Info("Card scene: {} ({}), level {}", h.card->cardInfo->resName(),
                      h.card->LocalizedName(), chosen->level);
    return h;
}

}  // namespace grovekeep
