#pragma once
// Turns the three pages into an endless strip over the level's card list. The previous,
// current and next cards stay loaded on the pages; the child turns pages by dragging, with
// the next and previous buttons or the arrow keys; a page still being played cannot be
// left and a card not yet unlocked cannot be entered. The turn is fed to the transition
// controller as one number, the turn progress p in [-1, 1]: 0 at rest on the current page,
// +1 fully on the next page, -1 fully on the previous one.
//
// Drags: moving the finger leftwards by one canvas width turns one page forward
// (dragVelocity). On release the page completes its turn or falls back: by the finger's
// speed when it still moves (|speed| >= 0.5 progress per second), else by position (more
// than half way completes). A locked neighbour can be pulled in only by the effect's
// disabled-page limit (0.12 of a page for the cube).
//
// Sits on the play scene's main canvas object with MyTransitionController and
// MyMultiTransition; popups set popupDisplayed while they are open.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Types.h"

namespace engine {
class Canvas;
class GameObject;
class PointerEventData;
class Text;
}  // namespace engine

namespace grovekeep {

class CopyrightButton;
class MyPage;
class MySnowButton;
class MyTransitionController;
class WordCard;
class WordCardList;

class MyPageController : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    // --- easing, for a time t, start s, change c and duration d ---
    // t / d within [0, 1] (s and c unused): the button move's curve.
    static float EaseValueLinear(float t, float s, float c, float d);
    // s + c * sin(pi/2 * t / d): eases out from s to s + c.
    static float EaseValue(float t, float s, float c, float d);
    // Backward as above; forward eases in: s + c + c * sin(pi/2 * (t / d - 1)). Both run
    // from s to s + c.
    static float EaseValue(float t, float s, float c, float d, bool forward);
    // EaseValue per component with one common factor.
    static engine::Vector2 EaseVector(float t, engine::Vector2 s, engine::Vector2 c, float d);

    // --- the ring ---
    int CurrentPageIdx() const;
    // Moves to the next or previous page of the ring (other values are refused with a log).
    void SetCurrentPageIdx(int v);
    int NextPageIdx() const;
    int PrevPageIdx() const;
    MyPage* CurrentPage() const;
    MyPage* NextPage() const;
    MyPage* PrevPage() const;

    // Takes the pages (enabled ones, reversed) and shows the cursor's card.
    void InitPages(const std::vector<MyPage*>& myPages);
    // The same with every page of the scene.
    void InitPages();

    // --- moves ---
    void SnapToNextItem(bool bTriggeredByFastSwipe = false);
    void SnapToPreviousItem(bool bTriggeredByFastSwipe = false);
    // Starts a button move when the page in that direction is enabled.
    void Scroll(bool forward, float duration);
    // Ends a drag: the release animation when a transition runs.
    void FinishMove();
    // Starts the current page.
    void OnPageSelected();
    bool IsNextPageEnabled() const;
    bool IsPrevPageEnabled() const;
    bool IsNeedToShowCopyrightButton() const;
    // A move (button move or release) is running.
    bool IsMoveRunning() const { return !moveRoutine_.done(); }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Start() override;
    void Update() override;

    // --- tuning ---
    float dragVelocity = 1;          // progress per canvas width dragged
    float DESIRED_VELOCITY = 1.2f;   // cruising speed of a release, progress per second
    float velocityAcceleration = 4;  // per second, towards the cruising speed
    float MAX_VELOCITY = 1.5f;       // limit of the speed taken over from the finger
    bool arrowKeys = true;           // Left and Right turn pages like the buttons

    // --- wiring ---
    std::shared_ptr<WordCardList> cards;  // set by the level set-up
    engine::Ref<MySnowButton> m_NextButton, m_PrevButton;
    engine::Ref<CopyrightButton> copyrightButton;  // optional
    engine::Ref<engine::Canvas> canvas;            // own canvas when not set
    engine::Ref<engine::GameObject> circle;        // drag indicator; found at start when not set
    engine::Ref<engine::Text> debugText;           // optional
    engine::Ref<MyTransitionController> transCon;  // own object's when not set

    engine::Event<MyPage&> OnCurrentPageSelected;

    // --- state ---
    std::vector<engine::Ref<MyPage>> pages;
    bool m_bDragging = false;
    float dragStartPosition = 0;  // canvas units
    float dragStartProgress = 0;
    int dragPointerId = 0;
    bool popupDisplayed = false;  // a popup is open (read from the popups every frame)
    bool pageChanged = false;
    float currentScrollPos = 0;
    bool isMoving = false;

private:
    engine::Routine DoFinishMove();
    engine::Routine DoMove(bool forward, float duration);
    engine::Routine ReloadPage(bool forward);
    void ScheduleReload(bool forward);
    void StopMove();
    void StartTransitionNow();
    void EnableCameras();
    // Settles a running transition by its progress: +-1 and the page change past 0.5.
    void Settle();
    bool CanMove(bool forward) const;  // the list allows it and the page is not locked
    void ApplyPointer(engine::PointerEventData& eventData);
    bool CanvasPoint(const engine::PointerEventData& eventData, engine::Vector2& local) const;
    float Progress() const;
    std::shared_ptr<WordCard> CardAt(int index) const;  // nullptr outside the list
    void SetProgress(float p);

    int _currentPageIdx = -1;
    engine::RoutineHandle moveRoutine_;
    engine::Subscription nextSub_, prevSub_;
};

}  // namespace grovekeep
