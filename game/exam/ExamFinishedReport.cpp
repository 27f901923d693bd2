/*
 * Writes the finished exam's level, stars and seconds as one info line in the log.
 */
#include "game/exam/ExamFinishedReport.h"

#include "engine/core/Log.h"

namespace grovekeep {

void ReportExamFinished(int level, int starCount, int seconds) {
    engine::Log::Info("examLog: ExamFinished Level:{} Stars:{} Time_s:{}", level, starCount,
                      seconds);
}

}  // namespace grovekeep
