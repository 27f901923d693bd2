/*
 * Runs the exam as one routine, doExam, which alternates AskQuestion and RewardAnswer for each
 * card from the list's cursor on and ends in FinishExam. InitView must supply the card list first,
 * and Start must have built the views that the questions fill. Taps arrive outside the routine
 * through OnExamCardClicked and reach it only as the flags rightCardPressed and errorCardPressed,
 * which AskQuestion clears and waits on and RewardAnswer evaluates. The four views are reused for
 * all questions: while they stand outside the screen their cards are exchanged.
 */
#include "game/exam/ExamCardPlayer.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MyUtils.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfoList.h"
#include "game/content/WordCardList.h"
#include "game/exam/ExamSetStarCount.h"
#include "game/gate/FinishExamShowQuestion.h"
#include "game/localization/MyLang.h"
#include "game/services/FBA.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/WordCardView.h"
#include "game/study/ExamButton.h"
#include "game/study/LevelController.h"

namespace grovekeep {

namespace {

using Positions = ExamCardView::ExamCardPositions;

// Creation order: view i shows question card i.
constexpr Positions kViewOrder[] = {Positions::BottomLeft, Positions::BottomRight,
                                    Positions::TopLeft, Positions::TopRight};
constexpr float kOutside = 3;    // position shift well outside the screen
constexpr float kInQuarter = 1;  // position shift in the middle of the quarter
// Half the width and half the height, so a picture covers a quarter of the area; RewardAnswer
// grows the right one to 1 and shrinks it back.
constexpr float kViewScale = 0.5f;

std::string ExamFolder() {
    return MyLang::LearningLanguage() == LangCode::UK ? "Exam-UK/" : "Exam/";
}

}  // namespace

// 0 or 1 gives 3 stars, 2 or 3 gives 2, and 4 or more gives 1. The result is never 0, so a
// finished exam leaves at least one star, which is what unlocks the next level.
int ExamCardPlayer::StarCountFor(int errors) {
    if (errors <= 1) return 3;
    if (errors <= 3) return 2;
    return 1;
}

void ExamCardPlayer::Awake() {
    // The time reported by FinishExam counts from here, not from the first question.
    sceneStartTime_ = engine::Time::time();
}

void ExamCardPlayer::Start() {
    debugAutoAnswer = false;
    if (examRootObj) MyUtils::DestroyAllChilds(examRootObj.get());
    views.clear();
    // A view that could not be created is kept as an empty entry, so the indices still match
    // kViewOrder and the chosen cards; this is why the loops over `views` test each entry.
    for (Positions p : kViewOrder) views.emplace_back(CreateView(p));
    const std::string folder = ExamFolder();
    selectRightPicSound = MyUtils::LoadAudioClipFromRes(folder + "examChoosePicture");
    answersRight = engine::Resources::LoadAll<engine::AudioClip>(folder + "Right");
    ExamLog("Start(), voices:" + folder + ", praise clips:" + std::to_string(answersRight.size()));
}

ExamCardView* ExamCardPlayer::CreateView(Positions position) {
    if (!examCardTemplate || !examRootObj) return nullptr;
    engine::GameObject* go = engine::Instantiate(examCardTemplate, examRootObj->transform());
    auto* view = go->GetComponent<ExamCardView>();
    if (!view) {
        engine::Log::Error("examLog: the picture template carries no ExamCardView");
        return nullptr;
    }
    // z stays 1: a flat z scale would leave the picture without an inverse for hit tests.
    go->transform()->SetLocalScale({kViewScale, kViewScale, 1});
    view->examCardPosition = position;
    view->examCardPlayer = this;
    // Quarters of the pictures' own area, which may leave room beside it (a home button).
    view->canvasRT = engine::Ref<engine::RectTransform>(examRootObj->rectTransform());
    // Set directly rather than through SetPosShift, so the view begins outside and the first
    // question can fly it in.
    view->posShift = kOutside;
    return view;
}

void ExamCardPlayer::OnDestroy() {
    // The cards still shown hold their pictures' load counts: give them back with the scene.
    for (const auto& card : questionCards) {
        if (card) card->UnLoad();
    }
    questionCards.clear();
}

// The list is borrowed from the card through a plain pointer, so it has to outlive the exam. The
// statuses are set before the unlocking, and the cursor is left where it stands.
void ExamCardPlayer::InitView(std::shared_ptr<WordCard> wc) {
    if (dock) {
        dock->MakeVisible(false, 0);
        dock->Clear();
    }
    sourceWordCards = wc ? wc->wordCardList : nullptr;
    if (!sourceWordCards) {
        engine::Log::Error("examLog: InitView() without a card list");
        return;
    }
    sourceWordCards->ApplyStatusToAllCards(WordCard::WordCardStatus::Complete);
    sourceWordCards->UnlockAll();
}

void ExamCardPlayer::Play() {
    if (examButton) {
        examButton->gameObject()->SetActive(true);
        // The handler holds a Ref and tests it, so a tap that comes after this player is gone does
        // nothing.
        engine::Ref<ExamCardPlayer> self(this);
        examButtonClick_ = examButton->OnClick.Subscribe([self] {
            if (self) self->StartExam();
        });
    }
    // Keeps the pictures hidden until doExam switches their parent on again.
    if (examRootObj) examRootObj->SetActive(false);
    StartExam();
}

void ExamCardPlayer::Stop() {
    if (!examButton) return;
    examButton->gameObject()->SetActive(false);
    // Dropping the subscription ends the button's link to StartExam; an exam already running is
    // not stopped here.
    examButtonClick_ = {};
}

void ExamCardPlayer::StartExam() {
    // Two exams at once would share the views and the list's cursor: a new start replaces
    // the running one.
    StopRoutine(examRoutine_);
    examRoutine_ = StartRoutine(doExam());
}

void ExamCardPlayer::DebugPlay() {
    // AskQuestion's wait tests this flag too, so setting it in the middle of a question answers
    // that one as well. It stays set until Start clears it.
    debugAutoAnswer = true;
}

engine::Ref<ExamCardView> ExamCardPlayer::RightView() const {
    if (!sourceWordCards) return {};
    const WordCard* current = sourceWordCards->Current();
    // Cards are compared by identity, not by name. The result is empty when no view shows the
    // current card, so callers have to test it.
    for (const auto& view : views) {
        if (view && current && view->card().get() == current) return view;
    }
    return {};
}

void ExamCardPlayer::OnExamCardClicked(ExamCardView* view) {
    if (!view || !sourceWordCards) return;
    const auto card = view->card();
    if (card && card.get() == sourceWordCards->Current()) {
        ExamLog("right card pressed: " + card->LocalizedName());
        rightCardPressed = true;
        return;
    }
    ExamLog("wrong card pressed: " + (card ? card->LocalizedName() : std::string("-")));
    // Only a picture that is still clear is frosted and gets the error sound. After a first wrong
    // tap its frost heads for errorFrostAmount (0.68 by default), so tapping it again repeats
    // neither.
    if (view->frost() < 0.1f) {
        if (view->wordCardView) view->wordCardView->SetFrostAmount(errorFrostAmount, -1);
        MyUtils::PlayClip(errorSound, 1, 1, false);
    }
    // A flag rather than a count: three wrong taps in one question still add just 1 to errorCount.
    errorCardPressed = true;
    if (dock) dock->ShowSpellButton(true, 0.5f);
}

engine::Routine ExamCardPlayer::doExam() {
    ExamLog("doExam() start");
    errorCount = 0;
    questionCount_ = 0;
    if (examRootObj) examRootObj->SetActive(true);
    co_await engine::NextFrame();
    // SelectNext returns false on the last card without moving the cursor, and that ends the loop;
    // an empty list has no current card and skips it.
    while (sourceWordCards && sourceWordCards->Current()) {
        co_await AskQuestion();
        co_await RewardAnswer();
        if (!sourceWordCards->SelectNext()) break;
    }
    FinishExam();
}

void ExamCardPlayer::ChooseQuestionCards() {
    std::vector<std::shared_ptr<WordCard>> chosen;
    // Current and GetRandom return plain pointers, while the views need shared ownership, so the
    // owning pointer is looked up in the list.
    const auto shared = [this](const WordCard* card) -> std::shared_ptr<WordCard> {
        for (const auto& c : sourceWordCards->wordCardList) {
            if (c.get() == card) return c;
        }
        return nullptr;
    };
    // The asked card goes in first, so it is certain to be among the pictures; the shuffle below
    // then hides its place.
    chosen.push_back(shared(sourceWordCards->Current()));
    const auto isChosen = [&chosen](const WordCard* card) {
        return std::any_of(chosen.begin(), chosen.end(),
                           [card](const auto& c) { return c.get() == card; });
    };
    while (chosen.size() < views.size()) {
        WordCard* drawn = sourceWordCards->GetRandom();
        // Redraws while the card is already chosen, with at most 100 draws per place. The limit
        // keeps a list with fewer different cards than views from looping forever; a repeated card
        // is then accepted.
        for (int draw = 1; draw < 100 && isChosen(drawn); ++draw)
            drawn = sourceWordCards->GetRandom();
        chosen.push_back(shared(drawn));
    }
    MyUtils::Shuffle(chosen);
    for (size_t i = 0; i < views.size(); ++i) {
        ExamCardView* view = views[i].get();
        if (!view || !view->wordCardView) continue;
        const auto shown = view->card();
        // A card chosen again, even for another view, keeps its load, so its picture is not
        // released between two questions.
        if (shown && std::find(chosen.begin(), chosen.end(), shown) == chosen.end())
            shown->UnLoad();
        view->wordCardView->Init(chosen[i], -1);
    }
    // The cards of the last question not asked again were unloaded above.
    questionCards = std::move(chosen);
}

engine::Routine ExamCardPlayer::AskQuestion() {
    if (dock) dock->MoveDock(false, 0);
    ChooseQuestionCards();
    for (const auto& view : views) {
        if (!view) continue;
        if (view->wordCardView) view->wordCardView->DisplayCard(0);
        view->SetPosShift(kInQuarter, 0.55f);
    }
    // Covers the 0.55 s flight into the quarters before the word appears and the voice asks.
    co_await engine::Seconds(1);

    WordCard* current = sourceWordCards->Current();
    if (dock) {
        // BuildDock is given the shared pointer, so the list is searched for the entry that owns
        // the current card.
        for (const auto& c : sourceWordCards->wordCardList) {
            if (c.get() == current) dock->BuildDock(c, false);
        }
        dock->MakeVisible(true, 0.5f);
    }
    ++questionCount_;
    ExamLog("question " + std::to_string(questionCount_) + ": " +
            (current ? current->LocalizedName() : std::string("-")));
    // From two failed questions on, help is offered at once instead of after a wrong tap.
    if (errorCount > 1 && dock) dock->ShowSpellButton(true, 0);
    // Cleared only now, so taps made while the pictures were flying in do not answer or spoil this
    // question.
    rightCardPressed = false;
    errorCardPressed = false;
    isAsking_ = true;
    MyUtils::PlayClip(selectRightPicSound, false);
    // Set by a tap (or the automated child): the screen rests while the child thinks.
    co_await engine::UntilEvent([this] { return rightCardPressed || debugAutoAnswer; });
    // Reached without a right tap only by the automatic answer, which pauses 2 s and then acts as
    // the tap.
    if (!rightCardPressed) {
        co_await engine::Seconds(2);
        rightCardPressed = true;
    }
    isAsking_ = false;
}

engine::Routine ExamCardPlayer::doHideSpellButton() {
    // A button still on its way in (a wrong tap just before the right one) would stay up
    // for the rest of the answer and block the next question's: hide it once it is there.
    co_await engine::While([this] { return dock && dock->isSpellButtonCreating; });
    if (dock) dock->HideSpellButton();
}

engine::Ref<engine::AudioSource> ExamCardPlayer::PlayPraise() {
    const int count = static_cast<int>(answersRight.size());
    // No praise clip: nothing to play. One clip: it has to repeat.
    if (count == 0) return {};
    int index = 0;
    // With two or more clips, draws until the index differs from the last one, so no praise is
    // heard twice running. The initial -1 matches no index, so the first draw is accepted.
    if (count > 1) {
        do {
            index = engine::Random::Range(0, count);
        } while (index == lastPraiseIndex);
    }
    lastPraiseIndex = index;
    ExamLog("praise: " + answersRight[static_cast<size_t>(index)]->name());
    return MyUtils::PlaySound(answersRight[static_cast<size_t>(index)]);
}

// Plays the whole answer scene and returns only when the views are outside again. Its fixed waits
// add up to 2.65 s, or 3.65 s when frost had to melt, plus the time of the praise and the
// spelling.
engine::Routine ExamCardPlayer::RewardAnswer() {
    if (errorCardPressed) ++errorCount;
    ExamLog("answered, errorCount:" + std::to_string(errorCount));
    // Started as a separate routine, so the praise does not wait for the button.
    StartRoutine(doHideSpellButton());
    MyUtils::PlayClip(applausesSound, 0.5f, 1, false);

    bool unfrosted = false;
    for (const auto& view : views) {
        if (view && view->wordCardView && view->frost() > 0.01f) {
            view->wordCardView->SetFrostAmount(0, 0.5f);
            unfrosted = true;
        }
    }
    if (unfrosted) co_await engine::Seconds(1);

    // Looked up once and kept through the waits below; each later use tests it again because the
    // view may be gone by then.
    engine::Ref<ExamCardView> right = RightView();
    for (const auto& view : views) {
        if (view && view != right) view->SetPosShift(kOutside, 0.55f);
    }
    // An empty source means nothing plays (no clip, or the volume is off): that has ended.
    praise_ = PlayPraise();
    co_await engine::Seconds(0.25f);

    if (right) right->SetPosShift(0, 0.4f);
    co_await engine::Seconds(0.4f);

    if (right) engine::DOScale(right->transform(), engine::Vector3{1, 1, 1}, 0.5f);
    if (dock) dock->MoveDock(true, 0.5f);
    // The wait's test captures only `this`: this compiler destroys a closure temporary of a
    // co_await operand twice, which a captured Ref would not survive.
    co_await engine::Until([this] { return !praise_ || !praise_->isPlaying(); });

    if (dock) {
        // Spelling begins only after the praise has ended, so the two voices do not overlap.
        dock->SpellTheWord(1, nullptr, true);
        co_await engine::While([this] { return dock && dock->isSpelling; });
    }
    co_await engine::Seconds(0.8f);

    if (dock) dock->MakeVisible(false, 0.5f);
    if (right)
        engine::DOScale(right->transform(), engine::Vector3{kViewScale, kViewScale, 1}, 0.5f);
    co_await engine::Seconds(0.5f);

    if (right) right->SetPosShift(kOutside, 0.5f);
    // Longer than the 0.5 s flight, so the picture is outside before the next question changes its
    // card.
    co_await engine::Seconds(0.7f);
}

void ExamCardPlayer::FinishExam() {
    starCount = StarCountFor(errorCount);
    const int level = LevelController::CurrentLevel;
    const int stored = WordCardInfoList::GetStarCount(level);
    ExamLog("FinishExam() errorCount:" + std::to_string(errorCount) +
            " starCount:" + std::to_string(starCount) + " stored:" + std::to_string(stored));
    // Only a better result is written: with 2 stored, an exam worth 1 leaves 2, while the display
    // and the report below still show 1.
    if (stored < starCount) WordCardInfoList::SetStarCount(level, starCount);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    if (stars) {
        // The count is handed over before the object is activated, so the display already has it
        // when it appears.
        if (auto* display = stars->GetComponent<ExamSetStarCount>()) display->starCount = starCount;
        stars->SetActive(true);
    }
    if (rabbit) rabbit->SetActive(true);
    const int seconds = static_cast<int>(engine::Time::time() - sceneStartTime_);
    FBA::LogEvent("ExamFinished", {FBA::Param("Level", std::to_string(level)),
                                   FBA::Param("Stars", starCount), FBA::Param("Time_s", seconds)});
    if (finishExamShowQuestion) finishExamShowQuestion->OnExamFinished(starCount);
}

void ExamCardPlayer::ExamLog(std::string_view text) const {
    if (showDebugLog) engine::Log::Info("examLog: {}", text);
}

}  // namespace grovekeep
