#pragma once

namespace grovekeep {

// Kind of a card; decides which page player shows it. Also reachable as WordCard::WordCardMode.
enum class WordCardMode {
    studyCard = 0,   // an animal to be assembled from letters
    examButton = 1,  // the last page of a level, which leads to the exam
    examCard = 2,    // an animal used as a question of the exam
};

}  // namespace grovekeep
