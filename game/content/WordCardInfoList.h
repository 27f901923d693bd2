#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/content/WordCardInfo.h"

namespace grovekeep {

// One level: its list of card descriptions and its name (also the name of its menu icon,
// "MenuIcons/" + listName). The static members hold the sixteen levels of the current
// learning language, rebuilt on every language change, and the progress per level index
// in the preference store, shared by both learning languages:
//   "Level-" + n          best exam stars (0 before the first finished exam, else 1..3)
//   "Level-" + n + "-open" cards opened (the completed run at the front of the pages)
class WordCardInfoList : public std::vector<std::shared_ptr<const WordCardInfo>> {
public:
    // An empty level named `mListName`.
    explicit WordCardInfoList(std::string mListName);

    // The levels of the current learning language, index 0 first. A rebuild replaces the
    // whole list; holders of old descriptions keep them.
    static const std::vector<std::shared_ptr<WordCardInfoList>>& Levels();
    // The exam-button card ("Кнопка экзамена", "landscape", examButton), created once.
    static const std::shared_ptr<const WordCardInfo>& examCardButton();

    // Rebuilds Levels for MyLang::LearningLanguage().
    static void MakeLevelList();
    static void MakeLevelList_RU();
    static void MakeLevelList_UK();

    // Levels()[level], or nullptr (no list) for an index outside Levels.
    static std::shared_ptr<WordCardInfoList> GetListByIndex(int level);
    // The level's listName, or "question" for an index outside Levels.
    static std::string GetListName(int level);

    // Stored stars of the level, 0 when never written.
    static int GetStarCount(int level);
    // Stores the stars and flushes (no comparison with the stored value).
    static void SetStarCount(int level, int starCount);
    // Stored opened-card count of the level, 0 when never written.
    static int GetOpenCardCount(int level);
    // Stores the opened-card count and flushes.
    static void SetOpenCardCount(int level, int openCardCount);
    // True when the opened count reaches the level's card count (false for no level).
    static bool IsAllCardsOpen(int level);
    // True when level > 0 and the level before has no star. Level 0 is never locked.
    static bool IsListLocked(int level);

    std::string listName;
};

}  // namespace grovekeep
