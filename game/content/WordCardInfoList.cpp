/*
 * Keeps the registry of levels and the stored progress for each level index. Levels(),
 * examCardButton() and the progress calls pass through Ready(), which on first use creates the
 * exam button, builds the levels and subscribes to language changes. A build walks the fixed table
 * and lets a language-specific function turn each row into a shared card description. Progress is
 * kept apart from the levels, under preference keys made from the index alone, so a rebuild does
 * not touch it.
 */
#include "game/content/WordCardInfoList.h"

#include <array>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/localization/MyLang.h"
#include "game/localization/MyLocalization.h"

namespace grovekeep {

namespace {

// The array type fixes seven cards per level. A row with fewer pairs would still compile, but its
// remaining pointers would be null and must not reach a string constructor.
struct LevelRow {
    const char* listName;
    std::array<std::pair<const char*, const char*>, 7> cards;  // raw name (Russian), resource name
};

// Level 15 is named "dinosaur" although its first card is the turtle.
// clang-format off
const std::array<LevelRow, 16> kLevels{{
    {"hedgehog", {{{"Ё-ж", "hedgehog"}, {"Я-к", "yak"}, {"Ле-в", "lion"}, {"О-са", "wasp"}, {"Жу-к", "beetle"}, {"Ки-т", "whale"}, {"Чи-ж", "siskin"}}}},
    {"bull", {{{"Бы-к", "bull"}, {"Ра-к", "crawfish"}, {"Э-му", "emu"}, {"Со-м", "catfish"}, {"Ба-р-с", "bars"}, {"Со-ня", "dormouse"}, {"Гу-сь", "goose"}}}},
    {"wolf", {{{"Во-л-к", "wolf"}, {"Ли-са", "fox"}, {"За-я-ц", "hare"}, {"Ры-сь", "lynx"}, {"Ла-нь", "fallow-deer"}, {"У-т-ка", "duck"}, {"Е-но-т", "raccoon"}}}},
    {"elephant", {{{"С-ло-н", "elephant"}, {"Ти-г-р", "tiger"}, {"О-рё-л", "eagle"}, {"Мо-р-ж", "walrus"}, {"У-да-в", "boa"}, {"Ло-ри", "loris"}, {"Пу-ма", "puma"}}}},
    {"stork", {{{"А-и-с-т", "stork"}, {"Бо-б-р", "beaver"}, {"Мы-шь", "mouse"}, {"Ло-сь", "moose"}, {"О-сё-л", "donkey"}, {"Ко-за", "goat"}, {"О-в-ца", "sheep"}}}},
    {"lama", {{{"Ла-ма", "lama"}, {"К-ро-т", "mole"}, {"Му-ха", "fly"}, {"Па-у-к", "spider"}, {"К-ра-б", "crab"}, {"Жа-ба", "toad"}, {"Со-ва", "owl"}}}},
    {"cat", {{{"Ко-ш-ка", "cat"}, {"К-ры-са", "rat"}, {"Хо-мя-к", "hamster"}, {"П-че-ла", "bee"}, {"Пе-ту-х", "rooster"}, {"И-н-дю-к", "turkey"}, {"Ко-ма-р", "mosquito"}}}},
    {"shark", {{{"А-ку-ла", "shark"}, {"Зе-б-ра", "zebra"}, {"Жи-ра-ф", "giraffe"}, {"Ва-ра-н", "monitor"}, {"Ко-б-ра", "cobra"}, {"Па-н-да", "panda"}, {"Су-ро-к", "marmot"}}}},
    {"deer", {{{"О-ле-нь", "deer"}, {"Ка-ба-н", "boar"}, {"Бе-л-ка", "squirrel"}, {"Хо-рё-к", "polecat"}, {"Вы-д-ра", "otter"}, {"Дя-те-л", "woodpecker"}, {"Ча-й-ка", "gull"}}}},
    {"ram", {{{"Ба-ра-н", "ram"}, {"Я-гу-а-р", "jaguar"}, {"Ко-а-ла", "koala"}, {"Ла-с-ка", "weasel"}, {"Ша-ка-л", "jackal"}, {"Ле-му-р", "lemur"}, {"Не-р-па", "seal"}}}},
    {"falcon", {{{"Со-ко-л", "falcon"}, {"Ко-зё-л", "tur"}, {"Пе-се-ц", "arctic-fox"}, {"Во-м-ба-т", "wombat"}, {"Ги-е-на", "hyena"}, {"Та-пи-р", "tapir"}, {"Е-хи-д-на", "echidna"}}}},
    {"dog", {{{"Со-ба-ка", "dog"}, {"Ко-ро-ва", "cow"}, {"Ло-ша-дь", "horse"}, {"С-ви-нь-я", "pig"}, {"К-ро-ли-к", "rabbit"}, {"Ку-ри-ца", "hen"}, {"Ба-р-су-к", "badger"}}}},
    {"swan", {{{"Ле-бе-дь", "swan"}, {"Го-лу-бь", "pigeon"}, {"Во-ро-на", "crow"}, {"Си-ни-ца", "tit"}, {"С-т-ра-у-с", "ostrich"}, {"По-пу-га-й", "parrot"}, {"С-не-ги-рь", "bullfinch"}}}},
    {"camel", {{{"Ве-р-б-лю-д", "camel"}, {"Ке-н-гу-ру", "kangaroo"}, {"Ме-д-ве-дь", "bear"}, {"Но-су-ха", "coati"}, {"Бе-ге-мо-т", "hippo"}, {"Го-ри-л-ла", "gorilla"}, {"Но-со-ро-г", "rhinoceros"}}}},
    {"butterfly", {{{"Ба-бо-ч-ка", "butterfly"}, {"Му-ра-ве-й", "ant"}, {"С-т-ре-ко-за", "dragonfly"}, {"Ку-з-не-чи-к", "grasshopper"}, {"С-ко-р-пи-о-н", "scorpion"}, {"Гу-се-ни-ца", "caterpillar"}, {"У-ли-т-ка", "snail"}}}},
    {"dinosaur", {{{"Че-ре-па-ха", "turtle"}, {"Я-ще-ри-ца", "lizard"}, {"Ха-ме-ле-о-н", "chameleon"}, {"Ля-гу-ш-ка", "frog"}, {"Т-ри-то-н", "newt"}, {"К-ро-ко-ди-л", "crocodile"}, {"Ди-но-за-в-р", "dinosaur"}}}},
}};
// clang-format on

struct State {
    bool initialized = false;
    std::vector<std::shared_ptr<WordCardInfoList>> Levels;
    std::shared_ptr<const WordCardInfo> examCardButton;
    // Held in the state, so the subscription object lives as long as the levels it rebuilds.
    engine::Subscription languageChanged;
};

// A function-local static is created on the first call, so code running during static
// initialization can use it whatever the order of the source files. The pointer is returned by
// reference so that kReset can put a new State in its place.
std::unique_ptr<State>& StatePtr() {
    static std::unique_ptr<State> state = std::make_unique<State>();
    return state;
}
// The callback swaps in a fresh State with `initialized` false, so the next Ready() repeats the
// whole set-up. References handed out earlier by Levels() or examCardButton() die with the old
// State; copied shared pointers stay valid.
const engine::ProcessStateEntry kReset{"WordCardInfoList", engine::ProcessLayer::Game,
                                       [] { StatePtr() = std::make_unique<State>(); }};

// The registry after its first-use set-up: the exam button, the levels of the learning
// language, and the rebuild on every language change.
State& Ready() {
    State& s = *StatePtr();
    if (!s.initialized) {
        // Set before the work below, so a call that comes back into Ready() during set-up returns
        // at once instead of starting it again.
        s.initialized = true;
        // With mode examButton the constructor does not parse the text, so `name` and `phonemes`
        // stay empty.
        s.examCardButton = std::make_shared<const WordCardInfo>("Кнопка экзамена", "landscape",
                                                                WordCardMode::examButton);
        WordCardInfoList::MakeLevelList();
        s.languageChanged = MyLocalization::OnLanguageChanged().Subscribe(
            [] { WordCardInfoList::MakeLevelList(); });
    }
    return s;
}

// Replaces Levels by the sixteen levels with cards made by makeCard(rawName, resName).
template <class MakeCard>
void BuildLevels(MakeCard makeCard) {
    // The new levels are collected aside and moved in at the end, so the old list stays whole
    // while cards are being made. StatePtr() is used rather than Ready() because this also runs
    // inside Ready()'s own set-up.
    std::vector<std::shared_ptr<WordCardInfoList>> levels;
    for (const LevelRow& row : kLevels) {
        auto level = std::make_shared<WordCardInfoList>(row.listName);
        for (const auto& [rawName, resName] : row.cards)
            level->push_back(makeCard(rawName, resName));
        levels.push_back(std::move(level));
    }
    StatePtr()->Levels = std::move(levels);
}

// Level 3 gives "Level-3". The format ties the game to progress already saved: a changed key would
// read as 0 stars.
std::string StarKey(int level) {
    return "Level-" + std::to_string(level);
}
// Level 0 gives "Level-0-open".
std::string OpenKey(int level) {
    return "Level-" + std::to_string(level) + "-open";
}

}  // namespace

WordCardInfoList::WordCardInfoList(std::string mListName) : listName(std::move(mListName)) {}

const std::vector<std::shared_ptr<WordCardInfoList>>& WordCardInfoList::Levels() {
    return Ready().Levels;
}

const std::shared_ptr<const WordCardInfo>& WordCardInfoList::examCardButton() {
    return Ready().examCardButton;
}

void WordCardInfoList::MakeLevelList() {
    // Any learning language other than UK gets the Russian table.
    if (MyLang::LearningLanguage() == LangCode::UK) {
        MakeLevelList_UK();
    } else {
        MakeLevelList_RU();
    }
}

void WordCardInfoList::MakeLevelList_RU() {
    engine::Log::Info("MakeLevelList_RU()");
    BuildLevels([](const char* rawName, const char* resName) {
        return std::make_shared<const WordCardInfo>(rawName, resName, WordCardMode::studyCard);
    });
}

void WordCardInfoList::MakeLevelList_UK() {
    engine::Log::Info("MakeLevelList_UK()");
    // The Ukrainian rows come from section "Animals" of the localization table.
    BuildLevels([](const char*, const char* resName) {
        // The two-argument constructor looks the raw name up by resource name, so the row of
        // "hedgehog" supplies just that key and its Russian text is ignored.
        return std::make_shared<const WordCardInfo>(std::string(resName), WordCardMode::studyCard);
    });
}

std::shared_ptr<WordCardInfoList> WordCardInfoList::GetListByIndex(int level) {
    const auto& levels = Levels();
    // The negative test comes first because a vector index is unsigned. The shared pointer
    // returned keeps its level alive even if a language change replaces the list meanwhile.
    if (level < 0 || level >= static_cast<int>(levels.size())) return nullptr;
    return levels[level];
}

std::string WordCardInfoList::GetListName(int level) {
    const auto list = GetListByIndex(level);
    return list ? list->listName : "question";
}

int WordCardInfoList::GetStarCount(int level) {
    // A progress call can be the first use of the registry, in which case it also builds the
    // levels. The index is not checked against them: a level without a stored key simply reads as
    // 0.
    Ready();
    return engine::PlayerPrefs::GetInt(StarKey(level), 0);
}

// A lower count overwrites a higher one, so a caller that wants to keep the best result compares
// first, as ExamCardPlayer::FinishExam does.
void WordCardInfoList::SetStarCount(int level, int starCount) {
    Ready();
    engine::PlayerPrefs::SetInt(StarKey(level), starCount);
    engine::PlayerPrefs::Save();
}

int WordCardInfoList::GetOpenCardCount(int level) {
    Ready();
    return engine::PlayerPrefs::GetInt(OpenKey(level), 0);
}

void WordCardInfoList::SetOpenCardCount(int level, int openCardCount) {
    Ready();
    engine::PlayerPrefs::SetInt(OpenKey(level), openCardCount);
    engine::PlayerPrefs::Save();
}

bool WordCardInfoList::IsAllCardsOpen(int level) {
    const auto list = GetListByIndex(level);
    // The null test must come first, since `list` is dereferenced on the right. With seven cards
    // the answer turns true at a stored count of 7, and a larger stored count also passes.
    return list && GetOpenCardCount(level) >= static_cast<int>(list->size());
}

bool WordCardInfoList::IsListLocked(int level) {
    // Level 3 looks at the stars of level 2: 0 keeps it locked, 1 is enough to open it. The first
    // test also keeps level 0 from asking for a key with index -1.
    return level > 0 && GetStarCount(level - 1) <= 0;
}

}  // namespace grovekeep
