#pragma once
// The play scene's set-up, run once per visit: decides the level (the shared current
// level, or defaultLevel when none was chosen or the one given does not exist), builds its
// card list (resuming after the opened cards, or shuffled on a level already passed),
// appends the exam-button card, creates the three pages, selects the cube effect and,
// a frame later, hands pages and cards to the page controller.
//
// It extends the shared current level (game/study/LevelController.h) with the scene's
// fields, so LevelController::CurrentLevel reads the same value here.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/content/SharedLevel.h"

namespace grovekeep {
class MyMultiTransition;
class MyPage;
class MyPageController;
class WordCardList;

class LevelController : public engine::Behaviour, public SharedLevel {
public:
    static constexpr int kPageCount = 3;

    // The level to play for `requested`: itself when it names a level, defaultLevel when it is
    // negative, else (logged) defaultLevel too; level 0 when even defaultLevel names none.
    int ResolveLevel(int requested) const;
    // The card list the child sees for `level` (exam-button card last).
    static std::shared_ptr<WordCardList> BuildCardList(int level);
    // Destroys the object's children and makes the three pages from pageTemplate.
    void CreatePages();

    void Start() override;

    // --- tuning ---
    int defaultLevel = 0;

    // --- wiring ---
    engine::Template pageTemplate;
    engine::Ref<MyPageController> myPageController;  // looked up in the scene when not set
    engine::Ref<MyMultiTransition> transition;       // the controller's when not set

    // --- state ---
    std::vector<engine::Ref<MyPage>> pages;

private:
    engine::Routine HandPagesOver();
};

}  // namespace grovekeep
