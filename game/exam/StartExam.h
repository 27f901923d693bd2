#pragma once
// The exam scene's entry, next to the ExamCardPlayer: settles the level (the shared current
// level, or defaultLevel when none is chosen or the chosen one does not exist), builds the
// level's shuffled exam list and starts the exam.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace grovekeep {

class ExamCardPlayer;
class WordCardList;

class StartExam : public engine::Behaviour {
public:
    // The level to examine for `requested`: itself when it exists, else `fallback` (when
    // that exists too), else 0.
    static int SettleLevel(int requested, int fallback);

    void Start() override;

    int defaultLevel = 0;                // used when no existing level is chosen
    engine::Ref<ExamCardPlayer> player;  // on the same object when not set
    std::shared_ptr<WordCardList> list;  // the exam's cards, shuffled
};

}  // namespace grovekeep
