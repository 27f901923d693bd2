#pragma once
// The exam's one analytics report: "ExamFinished" with the level, the stars and the whole
// seconds since the exam scene was loaded.

namespace grovekeep {

void ReportExamFinished(int level, int starCount, int seconds);

}  // namespace grovekeep
