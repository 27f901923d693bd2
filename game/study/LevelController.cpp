#include "game/study/LevelController.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "game/content/MyUtils.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfoList.h"
#include "game/content/WordCardList.h"
#include "game/study/MyMultiTransition.h"
#include "game/study/MyPage.h"
#include "game/study/MyPageController.h"

namespace grovekeep {

namespace {
// Levels are numbered from zero; the size is cast to int so that a negative level is compared as a
// negative number.
bool Exists(int level) {
    return level >= 0 && level < static_cast<int>(WordCardInfoList::Levels().size());
}
}  // namespace

int LevelController::ResolveLevel(int requested) const {
    if (Exists(requested)) return requested;
    const int fallback = Exists(defaultLevel) ? defaultLevel : 0;
    // No level chosen is the usual start of the scene on its own; anything else is a fault.
    // Levels are numbered from 1 in the log, as on the menu.
    if (requested >= 0 || requested < -1)
        engine::Log::Error("LevelController: no level {} (there are {}), playing level {}",
                           requested + 1, WordCardInfoList::Levels().size(), fallback + 1);
    return fallback;
}

std::shared_ptr<WordCardList> LevelController::BuildCardList(int level) {
    auto list = std::make_shared<WordCardList>(level);
    if (WordCardInfoList::GetStarCount(level) > 0 || WordCardInfoList::IsAllCardsOpen(level)) {
        list->ShuffleList();  // a replay: every card new and to be assembled again
    } else {
        // A first pass resumes: the cards opened earlier are marked complete and keep their list
        // order.
        list->ApplyStatusToCards(WordCard::WordCardStatus::Complete,
                                 WordCardInfoList::GetOpenCardCount(level));
    }
    // Added after the shuffle, so it stays the last card on a replay too.
    list->AddWordCardInfo(WordCardInfoList::examCardButton());
    return list;
}

void LevelController::CreatePages() {
    engine::Log::Info("CreatePages()");
    MyUtils::DestroyAllChilds(gameObject());
    pages.clear();
    const float w = static_cast<float>(engine::Screen::width());
    // At least 1, because the height is a divisor in the position below.
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    for (int i = 0; i < kPageCount; ++i) {
        engine::GameObject* go =
            pageTemplate ? engine::Instantiate(pageTemplate, transform()) : nullptr;
        if (!go) continue;
        // On a 1920 by 1080 screen the x positions set next are about 17778, 35556 and 53333.
        go->transform()->SetLocalScale({1, 1, 1});
        // Far apart on one line, so each page's camera sees only its own page.
        go->transform()->SetPosition({w * 500 * 2 / h * static_cast<float>(i + 1) * 10, 0, 0});
        go->SetName("Camera - " + std::to_string(i));
        pages.emplace_back(go->GetComponent<MyPage>());
    }
}

void LevelController::Start() {
    engine::Resources::UnloadUnusedAssets();
    CurrentLevel = ResolveLevel(CurrentLevel);
    CreatePages();
    if (!myPageController) myPageController = engine::FindObjectOfType<MyPageController>();
    if (!myPageController) {
        engine::Log::Error("LevelController: no MyPageController in the scene");
        return;
    }
    myPageController->cards = BuildCardList(CurrentLevel);
    if (!transition) transition = myPageController->GetComponent<MyMultiTransition>();
    if (transition) {
        transition->transitionKind = MyMultiTransition::TransitionKind::Cube;
        // The result is not used: the call puts an unsupported effect in the log early, and the
        // fallback is chosen when a transition starts.
        transition->CheckTransition();
    }
    StartRoutine(HandPagesOver());
}

engine::Routine LevelController::HandPagesOver() {
    co_await engine::NextFrame();  // the pages have started and found camera and canvas
    // Tested again because the controller may have gone during the wait.
    if (!myPageController) co_return;
    std::vector<MyPage*> list;
    for (const auto& page : pages)
        if (page) list.push_back(page.get());
    myPageController->InitPages(list);
}

}  // namespace grovekeep
