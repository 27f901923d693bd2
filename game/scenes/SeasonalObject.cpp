/*
 * Answers with the pretended month if one is set, otherwise with the system clock's local month,
 * read afresh on each call.
 */
#include "game/scenes/SeasonalObject.h"

#include <ctime>

#include "engine/core/ProcessState.h"

namespace grovekeep {

namespace {

int& Pretended() {
    static int month = 0;
    return month;
}

const engine::ProcessStateEntry kReset{"SeasonalObject", engine::ProcessLayer::Game,
                                       [] { Pretended() = 0; }};

}  // namespace

int SeasonalObject::LocalMonth() {
    if (Pretended() != 0) return Pretended();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0, so July arrives as 6 and is returned as 7.
    return local.tm_mon + 1;
}

void SeasonalObject::PretendMonthForTest(int month) {
    Pretended() = month;
}

}  // namespace grovekeep
