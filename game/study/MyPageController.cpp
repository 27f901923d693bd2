/*
 * Moves the child through a long card list with a small ring of pages. A drag or a button drives a
 * progress from -1 (previous page) to 1 (next page) in the transition controller; when the move
 * ends, SetCurrentPageIdx steps the ring and the card list together and reloads the page that fell
 * out of reach. Cameras are switched after that step, and OnPageSelected then starts the new page.
 * One move routine runs at a time, and isMoving marks a button move, during which further moves
 * are refused.
 */
#include "game/study/MyPageController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICircle.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardList.h"
#include "game/scenes/MyPopup.h"
#include "game/study/CopyrightButton.h"
#include "game/study/MyPage.h"
#include "game/study/MySnowButton.h"
#include "game/study/MyTransitionController.h"

namespace grovekeep {

namespace {
constexpr float kHalfPi = std::numbers::pi_v<float> * 0.5f;
constexpr float kRestProgress = 0.05f;   // below this the strip counts as at rest
// In units of progress per second, where 1 is a whole page.
constexpr float kStoppedSpeed = 0.5f;    // a slower finger counts as stopped on release
constexpr float kReleaseEnd = 0.95f;     // a release runs until the turn is this far
constexpr float kButtonMoveEnd = 0.98f;  // a button move runs until this far

// Gives -1, 0 or 1; zero is a sign of its own, which the release loop relies on.
int Sign(float v) {
    return (v > 0) - (v < 0);
}
}  // namespace

// --- easing ---

float MyPageController::EaseValueLinear(float t, float, float, float d) {
    // Ignores the start and change values and returns the elapsed share: 0.2 of 0.8 seconds gives
    // 0.25. A duration of zero or less counts as finished.
    return d > 0 ? std::clamp(t / d, 0.f, 1.f) : 1.f;
}

// Fast first, then slowing: from 0 with a change of 1, half the time gives about 0.71. The
// duration must not be zero.
float MyPageController::EaseValue(float t, float s, float c, float d) {
    return s + c * std::sin(kHalfPi * t / d);
}

// Forward starts slowly and speeds up, about 0.29 at half time for a change of 1; otherwise the
// curve is the slowing one above. Both run from s to s + c.
float MyPageController::EaseValue(float t, float s, float c, float d, bool forward) {
    if (forward) return s + c + c * std::sin(kHalfPi * (t / d - 1));
    return s + c * std::sin(kHalfPi * t / d);
}

engine::Vector2 MyPageController::EaseVector(float t, engine::Vector2 s, engine::Vector2 c,
                                             float d) {
    const float k = std::sin(kHalfPi * t / d);
    return {s.x + c.x * k, s.y + c.y * k};
}

// --- the ring ---

int MyPageController::CurrentPageIdx() const {
    // Clamped so that a stale index still names a page; without pages it is 0, which CurrentPage
    // turns into null.
    const int n = static_cast<int>(pages.size());
    return n == 0 ? 0 : std::clamp(_currentPageIdx, 0, n - 1);
}

// The last page is followed by the first, so with three pages the next after 2 is 0.
int MyPageController::NextPageIdx() const {
    const int n = static_cast<int>(pages.size());
    return CurrentPageIdx() >= n - 1 ? 0 : CurrentPageIdx() + 1;
}

int MyPageController::PrevPageIdx() const {
    const int n = static_cast<int>(pages.size());
    // Without pages this is -1, so PrevPage tests for an empty ring before using it.
    return CurrentPageIdx() <= 0 ? n - 1 : CurrentPageIdx() - 1;
}

MyPage* MyPageController::CurrentPage() const {
    const int i = CurrentPageIdx();
    return i >= 0 && i < static_cast<int>(pages.size()) ? pages[static_cast<size_t>(i)].get()
                                                        : nullptr;
}

MyPage* MyPageController::NextPage() const {
    return pages.empty() ? nullptr : pages[static_cast<size_t>(NextPageIdx())].get();
}

MyPage* MyPageController::PrevPage() const {
    return pages.empty() ? nullptr : pages[static_cast<size_t>(PrevPageIdx())].get();
}

// Accepts only a step to a neighbour, and only when the card list can make the same step;
// otherwise it logs and changes nothing. Callers see a successful step in pageChanged.
void MyPageController::SetCurrentPageIdx(int v) {
    if (v == CurrentPageIdx()) return;
    if (v == NextPageIdx()) {
        engine::Log::Info("NEXT_CurrentPageIdx = {}", v);
        if (!cards || !cards->IsNextAvailable()) {
            engine::Log::Error("ERROR: Next page is not available, can't move!");
            return;
        }
        // Must precede the index change, because PrevPage is relative to it. Going from page 0 to
        // 1 in a ring of three unloads page 2, which then becomes the next page and is reloaded
        // with the card ahead.
        if (MyPage* prev = PrevPage()) prev->Unload();
        if (MyPage* current = CurrentPage()) current->Stop();
        _currentPageIdx = v;
        // The scheduled reload reads the list's current index a frame later, so the list has to
        // have moved by then.
        cards->SelectNext();
        ScheduleReload(true);
        pageChanged = true;
    } else if (v == PrevPageIdx()) {
        engine::Log::Info("PREV_CurrentPageIdx = {}", v);
        if (!cards || !cards->IsPrevAvailable()) {
            engine::Log::Error("ERROR: Prev page is not available, can't move!");
            return;
        }
        // The mirror case: the page ahead is unloaded and becomes the new previous page.
        if (MyPage* next = NextPage()) next->Unload();
        if (MyPage* current = CurrentPage()) current->Stop();
        _currentPageIdx = v;
        cards->SelectPrev();
        ScheduleReload(false);
        pageChanged = true;
    } else {
        engine::Log::Error("ERROR, INVALID CurrentPageIdx = {}", v);
    }
}

void MyPageController::InitPages(const std::vector<MyPage*>& myPages) {
    engine::Log::Info("InitPages(MyPage[] myPages)");
    pages.clear();
    // Each page is inserted at the front, so the ring runs opposite to the given order and the
    // page passed last becomes the current one. Disabled pages are left out.
    for (MyPage* page : myPages)
        if (page && page->enabled()) pages.insert(pages.begin(), engine::Ref<MyPage>(page));
    _currentPageIdx = 0;
    if (MyPage* current = CurrentPage()) {
        // The visible page is bound at once, while its neighbours wait a frame. Without cards the
        // index -1 gives a null card.
        current->Init(CardAt(cards ? cards->currentIndex() : -1));
        current->Load();
    }
    ScheduleReload(false);
    ScheduleReload(true);
    EnableCameras();
    OnPageSelected();
}

void MyPageController::InitPages() {
    InitPages(engine::FindObjectsOfType<MyPage>());
}

void MyPageController::ScheduleReload(bool forward) {
    StartRoutine(ReloadPage(forward));
}

engine::Routine MyPageController::ReloadPage(bool forward) {
    co_await engine::NextFrame();
    if (!cards) co_return;
    // Page and card are both looked up after the wait, so they match the ring and the list as they
    // stand then.
    MyPage* page = forward ? NextPage() : PrevPage();
    if (!page) co_return;
    // Beyond either end of the list the card is null, which clears the page of its old one.
    page->InitAndLoad(CardAt(cards->currentIndex() + (forward ? 1 : -1)));
}

std::shared_ptr<WordCard> MyPageController::CardAt(int index) const {
    if (!cards || index < 0 || index >= cards->count()) return nullptr;
    return cards->wordCardList[static_cast<size_t>(index)];
}

// --- moves ---

float MyPageController::Progress() const {
    return transCon ? transCon->progress : 0.f;
}

void MyPageController::SetProgress(float p) {
    if (transCon) transCon->progress = p;
}

// Leaves isMoving as it is; Scroll and OnBeginDrag clear it themselves after calling this.
void MyPageController::StopMove() {
    if (!moveRoutine_.done()) StopRoutine(moveRoutine_);
    moveRoutine_ = {};
}

// Asks the list and the page lock but not isMoving, so that DoMove can use it while it has that
// flag set itself.
bool MyPageController::CanMove(bool forward) const {
    if (!cards) return false;
    const bool listAllows = forward ? cards->IsNextEnabled() : cards->IsPrevEnabled();
    MyPage* current = CurrentPage();
    return listAllows && !(current && current->IsPageLocked());
}

bool MyPageController::IsNextPageEnabled() const {
    return !isMoving && CanMove(true);
}

bool MyPageController::IsPrevPageEnabled() const {
    return !isMoving && CanMove(false);
}

bool MyPageController::IsNeedToShowCopyrightButton() const {
    MyPage* current = CurrentPage();
    return current && current->wordCard && current->wordCard->IsNeedToShowCopyrightInfo();
}

void MyPageController::SnapToNextItem(bool) {
    Scroll(true, transCon ? transCon->PreferrefScrollDuration() : 0.8f);
}

void MyPageController::SnapToPreviousItem(bool) {
    Scroll(false, transCon ? transCon->PreferrefScrollDuration() : 0.8f);
}

void MyPageController::Scroll(bool forward, float duration) {
    if (!(forward ? IsNextPageEnabled() : IsPrevPageEnabled())) return;
    // Ends a release that is still settling. Its transition keeps working, and DoMove completes it
    // before starting its own.
    StopMove();
    isMoving = false;
    moveRoutine_ = StartRoutine(DoMove(forward, duration));
}

void MyPageController::FinishMove() {
    StopMove();
    if (transCon && transCon->isWorking) moveRoutine_ = StartRoutine(DoFinishMove());
}

void MyPageController::OnPageSelected() {
    MyPage* current = CurrentPage();
    engine::Log::Info("MyPageController.OnPageSelected() {}",
                      current ? current->gameObject()->name() : "");
    // Cleared before the event and Play, so one page change is announced once.
    pageChanged = false;
    if (!current) return;
    OnCurrentPageSelected.Raise(*current);
    current->Play();
}

// Leaves just the current page's camera drawing. Needed after each transition, which switches
// cameras on and off for its own use.
void MyPageController::EnableCameras() {
    MyPage* current = CurrentPage();
    for (const auto& page : pages) {
        if (!page || !page->camera) continue;
        page->camera->SetEnabled(page.get() == current);
        page->camera->SetDepth(page.get() == current ? 1.f : -1.f);
    }
}

void MyPageController::StartTransitionNow() {
    if (!transCon) return;
    // Assigned anew for each turn, because every step round the ring gives the pages other roles.
    transCon->cameraCurrent = CurrentPage() ? CurrentPage()->camera : engine::Ref<engine::Camera>{};
    transCon->cameraPrev = PrevPage() ? PrevPage()->camera : engine::Ref<engine::Camera>{};
    transCon->cameraNext = NextPage() ? NextPage()->camera : engine::Ref<engine::Camera>{};
    transCon->StartTransition(currentScrollPos);
}

// Ends a turn at the nearest rest: 0.6 goes to the next page and -0.6 to the previous one, while
// exactly 0.5 falls back. If SetCurrentPageIdx refuses the step, the cameras return to the old
// page and nothing is announced.
void MyPageController::Settle() {
    const float p = Progress();
    if (p > 0.5f) {
        SetProgress(1);
        SetCurrentPageIdx(NextPageIdx());
    } else if (p < -0.5f) {
        SetProgress(-1);
        SetCurrentPageIdx(PrevPageIdx());
    } else {
        SetProgress(0);
    }
    if (transCon) transCon->StopTransition();
    EnableCameras();
    if (pageChanged) OnPageSelected();
}

engine::Routine MyPageController::DoFinishMove() {
    if (!transCon || !transCon->isWorking)
        engine::Log::Error("DoFinishMove transCon.isWorking==false");
    const float velocity = transCon ? transCon->AvarageVelocity : 0.f;
    float speed = std::clamp(velocity, -MAX_VELOCITY, MAX_VELOCITY);
    const float p = Progress();
    currentScrollPos = p;
    engine::Log::Info("DoFinishMove(), AvarageVelocity:{}, speed:{}", velocity, speed);
    bool forward = speed > 0;
    // A stopped finger leaves the choice to the position: 0.6 runs on to the next page and 0.4
    // falls back, while -0.6 runs on to the previous page and -0.4 returns to rest.
    if (std::abs(speed) < kStoppedSpeed) forward = p > 0 ? p > 0.5f : p > -0.5f;
    // The wanted direction is closed, so the throw is dropped and the strip is pulled from its
    // present side back to rest.
    if ((forward && !IsNextPageEnabled()) || (!forward && !IsPrevPageEnabled())) {
        speed = 0;
        forward = p < 0;
    }
    const float target = forward ? DESIRED_VELOCITY : -DESIRED_VELOCITY;
    while (std::abs(currentScrollPos) < kReleaseEnd) {
        const float dt = engine::Time::deltaTime();
        currentScrollPos += speed * dt;
        // The speed closes a share of its gap to the target each frame, so a throw blends into the
        // steady pace without a jump.
        speed += velocityAcceleration * dt * (target - speed);
        // Tested before the progress is stored: if the progress is 0.03 and the new position
        // -0.01, the 0.03 stays and Settle turns it into 0 instead of showing the opposite page.
        if (Sign(currentScrollPos) != Sign(Progress())) break;  // swung through the rest
        SetProgress(currentScrollPos);
        co_await engine::NextFrame();
    }
    Settle();
}

engine::Routine MyPageController::DoMove(bool forward, float duration) {
    engine::Log::Info("DoMove(forward={}, {})", forward, duration);
    // Stays set across the waits until the new page has been started, which keeps
    // IsNextPageEnabled and IsPrevPageEnabled false for the whole move.
    isMoving = true;
    if (transCon && transCon->isWorking) {
        // Pressed while a turn was still settling: finish that turn first, by its progress.
        Settle();
        // Settling may have changed the current page, so the new one is asked whether it may be
        // left.
        if (!CanMove(forward)) {
            isMoving = false;
            co_return;
        }
    }
    currentScrollPos = 0;
    StartTransitionNow();
    float t = 0;
    // With a duration of 0.8 seconds the loop ends once about 0.784 have passed; the rest is
    // covered by the full value set after it.
    while (t < duration && std::abs(currentScrollPos) < kButtonMoveEnd) {
        t += engine::Time::deltaTime();
        const float s = EaseValueLinear(t, 0, 1, duration);
        currentScrollPos = forward ? s : -s;
        SetProgress(currentScrollPos);
        co_await engine::NextFrame();
    }
    SetProgress(forward ? 1.f : -1.f);
    if (transCon) transCon->StopTransition();
    SetCurrentPageIdx(forward ? NextPageIdx() : PrevPageIdx());
    // After the index change, as it enables the camera of whichever page is current by then; a
    // refused step brings the old page back.
    EnableCameras();
    if (pageChanged) OnPageSelected();
    isMoving = false;
}

// --- dragging ---

bool MyPageController::CanvasPoint(const engine::PointerEventData& eventData,
                                   engine::Vector2& local) const {
    // False without a canvas or when the point cannot be converted, and callers must then not rely
    // on local.
    auto* rect = canvas ? canvas->rectTransform() : nullptr;
    if (!rect) return false;
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rect, eventData.position, eventData.pressEventCamera.get(), local);
}

void MyPageController::OnBeginDrag(engine::PointerEventData& eventData) {
    if (popupDisplayed || (CurrentPage() && CurrentPage()->IsPageLocked())) return;
    // A second finger cannot take over a drag in progress.
    if (m_bDragging && eventData.pointerId != dragPointerId) return;
    m_bDragging = true;
    dragPointerId = eventData.pointerId;
    engine::Log::Info("OnBeginDrag {}", eventData.pointerId);
    StopMove();
    // Taking hold also cancels a button move; its transition stays active and is caught by the
    // branch below.
    isMoving = false;
    if (circle) circle->SetActive(true);
    engine::Vector2 local{0, 0};
    dragStartPosition = CanvasPoint(eventData, local) ? local.x : 0.f;
    if (transCon && transCon->isWorking) {
        // Starting from the present progress keeps the page under the finger instead of letting it
        // jump.
        dragStartProgress = Progress();  // caught a page that was still turning
    } else {
        currentScrollPos = 0;
        dragStartProgress = 0;
        StartTransitionNow();
    }
    ApplyPointer(eventData);
}

void MyPageController::OnDrag(engine::PointerEventData& eventData) {
    if (popupDisplayed || (CurrentPage() && CurrentPage()->IsPageLocked())) return;
    if (!m_bDragging) {
        // Reached when the drag's beginning was refused, for example by an open popup; the drag
        // then starts from the present point.
        OnBeginDrag(eventData);
        return;
    }
    if (eventData.pointerId != dragPointerId) return;
    ApplyPointer(eventData);
}

void MyPageController::ApplyPointer(engine::PointerEventData& eventData) {
    engine::Vector2 local;
    if (!CanvasPoint(eventData, local)) return;
    if (circle) {
        if (auto* rt = circle->rectTransform()) rt->SetLocalPosition({local.x, local.y, 0});
    }
    auto* rect = canvas->rectTransform();
    const float width = rect ? rect->rect().width : 0.f;
    if (width <= 0) return;
    // A pull to the left is positive and leads to the next page. On a canvas 1000 wide, moving
    // from 800 to 600 gives 0.2, which dragVelocity then scales.
    const float delta = (dragStartPosition - local.x) / width;
    float p = dragStartProgress + delta * dragVelocity;
    const engine::Vector2 limit =
        transCon ? transCon->DisabledPageMaxProgress() : engine::Vector2(0, 0);
    // The pull's direction decides which limit applies. A closed next page under the cube effect
    // gives way up to 0.12 and then holds.
    if (delta > 0 && !IsNextPageEnabled()) p = std::clamp(p, -1.f, limit.y);
    if (delta < 0 && !IsPrevPageEnabled()) p = std::clamp(p, -limit.x, 1.f);
    SetProgress(p);
}

void MyPageController::OnEndDrag(engine::PointerEventData& eventData) {
    if (!m_bDragging || eventData.pointerId != dragPointerId) return;
    engine::Log::Info("OnEndDrag {}", eventData.pointerId);
    if (circle) circle->SetActive(false);
    m_bDragging = false;
    // Runs after the drag flag is cleared and carries the strip on from wherever the finger left
    // it.
    FinishMove();
}

// --- lifecycle ---

void MyPageController::Start() {
    if (!transCon) transCon = GetComponent<MyTransitionController>();
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    if (!circle) {
        // Searched for only when not wired; it marks the finger's position and stays hidden until
        // a drag begins.
        if (auto* found = engine::FindObjectOfType<engine::UICircle>(true))
            circle = found->gameObject();
    }
    if (circle) circle->SetActive(false);
    engine::Ref<MyPageController> self(this);
    if (m_NextButton)
        nextSub_ = m_NextButton->OnClick.Subscribe([self] {
            if (self) self->SnapToNextItem();
        });
    if (m_PrevButton)
        prevSub_ = m_PrevButton->OnClick.Subscribe([self] {
            if (self) self->SnapToPreviousItem();
        });
    if (copyrightButton) copyrightButton->ShowHideCopyrightButton(nullptr, false);
}

void MyPageController::Update() {
    // The drag handlers read this stored value, so they see popups as of the latest Update.
    popupDisplayed = MyPopup::OpenCount() > 0;
    if (_currentPageIdx < 0) return;
    if (arrowKeys && !popupDisplayed && !m_bDragging) {
        if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) SnapToNextItem();
        if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) SnapToPreviousItem();
    }
    const float p = Progress();
    if (debugText) debugText->SetText(fmt::format("currentScrollPos: {:.2f}", p));
    // A turn that has hardly left its rest still counts as resting, so a slight touch does not
    // make the buttons vanish.
    const bool turning = transCon && transCon->isWorking && std::abs(p) >= kRestProgress;
    auto setVisible = [](MySnowButton* button, bool visible) {
        // A button whose object was switched off elsewhere is left untouched.
        if (button && button->gameObject()->activeSelf()) button->SetVisible(visible);
    };
    if (!turning) {
        // Also hides both buttons early in a button move, when the progress is still small,
        // because isMoving makes both checks false.
        setVisible(m_NextButton.get(), IsNextPageEnabled());
        setVisible(m_PrevButton.get(), IsPrevPageEnabled());
        MyPage* current = CurrentPage();
        // Only shows the button; hiding it is left to the turning branch, so it disappears as soon
        // as the page starts to leave.
        if (copyrightButton && IsNeedToShowCopyrightButton() && current && !current->IsPageLocked())
            copyrightButton->ShowHideCopyrightButton(current->wordCard.get(), true);
    } else {
        setVisible(m_NextButton.get(), false);
        setVisible(m_PrevButton.get(), false);
        if (copyrightButton && copyrightButton->gameObject()->activeSelf())
            copyrightButton->ShowHideCopyrightButton(nullptr, false);
    }
}

}  // namespace grovekeep
