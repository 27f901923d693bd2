/*
 * Turns the shared level choice into a running exam. Start settles the level, builds the card list
 * from it and hands the first card to the player before starting it.
 */
#include "game/exam/StartExam.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/content/MyUtils.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfoList.h"
#include "game/content/WordCardList.h"
#include "game/exam/ExamCardPlayer.h"
#include "game/study/LevelController.h"

namespace grovekeep {

namespace {

// A level with an empty list counts as missing. The range is tested first, so GetListByIndex is
// asked only for indices within Levels().
bool LevelExists(int level) {
    return level >= 0 && level < static_cast<int>(WordCardInfoList::Levels().size()) &&
           WordCardInfoList::GetListByIndex(level) &&
           !WordCardInfoList::GetListByIndex(level)->empty();
}

}  // namespace

int StartExam::SettleLevel(int requested, int fallback) {
    // With an existing fallback of 2, a request of -1 gives 2 silently, while a request for a
    // missing level gives 2 and logs the error.
    if (requested < 0) requested = fallback;
    if (LevelExists(requested)) return requested;
    const int level = LevelExists(fallback) ? fallback : 0;
    // Levels are numbered from 1 in what people read, as on the menu and the command line.
    engine::Log::Error("StartExam: no level {}, the exam of level {} is given instead",
                       requested + 1, level + 1);
    return level;
}

void StartExam::Start() {
    engine::Resources::UnloadUnusedAssets();
    // The settled level is written back, so other readers of CurrentLevel see the level really
    // examined.
    LevelController::CurrentLevel = SettleLevel(LevelController::CurrentLevel, defaultLevel);
    const int level = LevelController::CurrentLevel;

    const float start = engine::Time::realtimeSinceStartup();
    const auto infos = WordCardInfoList::GetListByIndex(level);
    // SettleLevel returns 0 as a last resort without checking it, so a null list is replaced by an
    // empty one here.
    list = std::make_shared<WordCardList>(
        infos ? static_cast<const WordCardList::Infos&>(*infos) : WordCardList::Infos{}, 0, true);
    list->Level = level;
    list->ApplyModeToAllCards(WordCardMode::examCard);
    engine::Log::Info("Starting exam. {0} ms", MyUtils::MS(start));

    if (!player) player = GetComponent<ExamCardPlayer>();
    // Without a player or cards the exam does not start; front() needs at least one card.
    if (!player || list->wordCardList.empty()) return;
    player->InitView(list->wordCardList.front());
    player->Play();
}

}  // namespace grovekeep
