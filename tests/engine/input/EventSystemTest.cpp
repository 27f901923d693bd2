// EventSystem: which graphic a pointer hits, and the events a press, a drag and a release
// deliver, driven through the InputSimulator like a mouse or fingers would.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::testing {
namespace {

// Records every event it gets as "<object>:<event>[:<pointer id>]".
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    // Borrowed from the fixture and shared by its recorders, so the order of lines is the order of
    // events across objects. It must be set before the first event, since Add uses it without a
    // null check.
    std::vector<std::string>* log = nullptr;
    // Adds the pointer id to each line; needed only where two fingers have to be told apart.
    bool withIds = false;
    // Like a dragged letter: transparent to hits while dragged, so what is under it gets
    // enter, exit and drop.
    bool passThroughWhileDragged = false;
    // Filled on the object that receives a drop, not on the one being dragged.
    std::vector<PointerEventData> dropData;
    // Like a slot taking a letter: the drop disables the dragged object's handler.
    bool disableDraggedOnDrop = false;
    // Every event's data as the handler saw it, with its kind.
    std::vector<std::pair<std::string, PointerEventData>> seen;

    // Keeps a copy of the data next to the text line. The handlers get a reference to the event,
    // so the copy preserves its values as they were at this call, even if the event is changed
    // afterwards.
    void Add(const char* what, const PointerEventData& e) {
        seen.emplace_back(what, e);
        std::string line = gameObject()->name() + ":" + what;
        if (withIds) {
            // Appended in two steps: GCC 12 warns falsely (-Wrestrict) on ":" + a string.
            line += ':';
            line += std::to_string(e.pointerId);
        }
        log->push_back(line);
    }
    void OnPointerDown(PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(PointerEventData& e) override { Add("click", e); }
    void OnPointerEnter(PointerEventData& e) override { Add("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Add("exit", e); }
    // The event is recorded first, then the object stops blocking raycasts, so from here on the
    // pointer hits what lies beneath it. Without this the dragged object could stay the top hit
    // and hide the drop target.
    void OnBeginDrag(PointerEventData& e) override {
        Add("beginDrag", e);
        if (passThroughWhileDragged)
            gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    }
    void OnDrag(PointerEventData& e) override { Add("drag", e); }
    // Makes the object hittable again. An object that never became transparent may have no
    // CanvasGroup, and then there is nothing to restore.
    void OnEndDrag(PointerEventData& e) override {
        Add("endDrag", e);
        if (auto* group = GetComponent<CanvasGroup>()) group->SetBlocksRaycasts(true);
    }
    // Runs on the drop target, while e.pointerDrag refers to the dragged object. That reference is
    // tested before use, but with disableDraggedOnDrop the dragged object must carry a Recorder
    // itself.
    void OnDrop(PointerEventData& e) override {
        Add("drop", e);
        dropData.push_back(e);
        if (disableDraggedOnDrop && e.pointerDrag)
            e.pointerDrag->GetComponent<Recorder>()->SetEnabled(false);
    }
};

class EventSystemTest : public HeadlessTest {
protected:
    // The base fixture is set up first; the canvas made here is the default parent for MakeTarget.
    void SetUp() override {
        HeadlessTest::SetUp();
        events = MakeEventSystem();
        canvas = MakeCanvas();
    }
    // Builds an object that can be hit and that listens: the Image gives the raycast something to
    // find, the Recorder takes the events. The placement is x, y, width, height, so {50, 50, 60,
    // 60} covers 50 to 110 on both axes.
    Recorder* MakeTarget(const std::string& name, Rect placement, Transform* parent = nullptr) {
        RectTransform* rt = MakeRect(name, parent ? parent : canvas->transform(), placement);
        rt->gameObject()->AddComponent<Image>();
        auto* recorder = rt->gameObject()->AddComponent<Recorder>();
        recorder->log = &log;
        return recorder;
    }
    // Only the named kinds, in order.
    std::vector<std::string> Only(std::initializer_list<std::string> kinds) const {
        std::vector<std::string> out;
        for (const auto& line : log) {
            // "<object>:<kind>[:<id>]"
            size_t first = line.find(':');
            // Takes the text between the first and second colon: in "Left:down:0" they are at 4
            // and 9, so 9 - 4 - 1 = 4 characters give "down". Without an id the second find
            // returns npos, the length becomes huge and substr stops at the end of the line.
            // Object names must therefore contain no colon.
            std::string kind = line.substr(first + 1, line.find(':', first + 1) - first - 1);
            if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) out.push_back(line);
        }
        return out;
    }
    // Relies on RaycastAll listing the front-most hit first; an empty string stands for no hit.
    std::string TopHit(Vector2 point) const {
        auto hits = events->RaycastAll(point);
        return hits.empty() ? "" : hits.front().gameObject->name();
    }

    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, RaycastPicksTheTopMostHitTarget) {
    MakeTarget("Back", {0, 0, 200, 200});
    Recorder* front = MakeTarget("Front", {50, 50, 100, 100});
    EXPECT_EQ(TopHit({100, 100}), "Front");  // the later sibling lies on top
    EXPECT_EQ(TopHit({10, 10}), "Back");
    EXPECT_EQ(TopHit({300, 300}), "");
    EXPECT_EQ(events->RaycastAll(Vector2(100, 100)).size(), 2u);

    // Three separate ways to take Front out of the raycast: its raycast flag, its active state and
    // a CanvasGroup that does not block. The first two are undone before the next is tried, so
    // each check has a single cause.
    front->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(TopHit({100, 100}), "Back");
    front->GetComponent<Image>()->SetRaycastTarget(true);
    front->gameObject()->SetActive(false);
    EXPECT_EQ(TopHit({100, 100}), "Back");
    front->gameObject()->SetActive(true);
    front->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(TopHit({100, 100}), "Back");

    // A canvas with a higher sorting order lies over this one whatever the hierarchy.
    Canvas* upper = MakeCanvas("Upper", 5);
    MakeTarget("Popup", {0, 0, 60, 60}, upper->transform());
    Canvas* lower = MakeCanvas("Lower", -5);
    MakeTarget("Underneath", {0, 0, 60, 60}, lower->transform());
    // The point (20,20) is inside Back, Popup and Underneath but outside Front, which starts at
    // 50. That leaves one hit per canvas, and the canvases' sorting orders alone decide the
    // sequence.
    auto hits = events->RaycastAll(Vector2(20, 20));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name(), "Popup");
    EXPECT_EQ(hits[1].gameObject->name(), "Back");
    EXPECT_EQ(hits[2].gameObject->name(), "Underneath");
}

TEST_F(EventSystemTest, ChildOfAHandlerPassesEventsUpToIt) {
    Recorder* button = MakeTarget("Button", {0, 0, 200, 100});
    RectTransform* icon = MakeRect("Icon", button->transform(), {10, 10, 50, 50});
    icon->gameObject()->AddComponent<Image>();  // a graphic without handlers
    // The icon covers 10 to 60 on both axes, so it is the top hit at (30,30), and the button gets
    // the events only because they climb to the parent.
    InputSimulator::Tap(kMouseLeft, {30, 30});
    StepFrames(3);
    EXPECT_EQ(Only({"down", "up", "click"}),
              (std::vector<std::string>{"Button:down", "Button:up", "Button:click"}));
}

TEST_F(EventSystemTest, DragPastTheThresholdDropsOnTheTargetAndNeverClicks) {
    Recorder* letter = MakeTarget("Letter", {50, 50, 60, 60});
    letter->passThroughWhileDragged = true;
    MakeTarget("Slot", {400, 300, 80, 80});
    // The finger travels 360 by 260 pixels, far beyond the drag threshold, in 5 steps that must
    // show up as 5 drag events. The 30 frames leave time for the 0.25 s movement and the release.
    InputSimulator::Drag(0, {80, 80}, {440, 340}, 0.25f, 5);
    StepFrames(30);
    // Enter and exit interleave with the drags as the finger crosses; check both views.
    EXPECT_EQ(Only({"down", "beginDrag", "drop", "endDrag", "up", "click"}),
              (std::vector<std::string>{"Letter:down", "Letter:beginDrag", "Slot:drop",
                                        "Letter:endDrag", "Letter:up"}));
    EXPECT_EQ(Only({"drag"}).size(), 5u);
    // Letter is left once it turns transparent, although it does not move itself. Slot's exit
    // comes with the release: the last point (440,340) is still inside it, so lifting the finger
    // is what ends the hover.
    EXPECT_EQ(Only({"enter", "exit"}),
              (std::vector<std::string>{"Letter:enter", "Letter:exit", "Slot:enter", "Slot:exit"}));
    // The drop data belongs to the receiver, so the dragged letter must have none.
    ASSERT_EQ(letter->dropData.size(), 0u);
    auto* slot = GameObject::Find("Slot")->GetComponent<Recorder>();
    ASSERT_EQ(slot->dropData.size(), 1u);
    const PointerEventData& drop = slot->dropData.front();
    EXPECT_EQ(drop.pointerId, 0);
    EXPECT_EQ(drop.pointerDrag.get(), letter->gameObject());
    EXPECT_EQ(drop.pressPosition, Vector2(80, 80));
    EXPECT_EQ(drop.position, Vector2(440, 340));
    EXPECT_TRUE(drop.dragging);
}

// What a handler reads off the event: the button, the press camera of a camera canvas (none
// for an overlay), the pressed and dragged object, and deltas that add up to the way moved.
TEST_F(EventSystemTest, EventDataCarriesButtonCameraPressAndDeltas) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    Canvas* board = MakeCanvas("Board");
    board->SetRenderMode(RenderMode::ScreenSpaceCamera);
    board->SetWorldCamera(camera);
    Recorder* letter = MakeTarget("Letter", {50, 50, 60, 60}, board->transform());
    InputSimulator::Drag(kMouseRight, {80, 80}, {200, 140}, 0.1f, 4);
    StepFrames(20);
    ASSERT_EQ(Only({"down", "beginDrag", "endDrag", "up"}),
              (std::vector<std::string>{"Letter:down", "Letter:beginDrag", "Letter:endDrag",
                                        "Letter:up"}));
    // Summed over the drag events, the deltas must give (200,140) - (80,80) = (120,60), so no part
    // of the movement is lost or counted twice.
    Vector2 moved{0, 0};
    Vector2 last{80, 80};
    // Counted so that the checks inside the loop cannot pass merely because no drag event arrived.
    int drags = 0;
    for (const auto& [kind, e] : letter->seen) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(e.pointerId, kMouseRight);
        EXPECT_EQ(e.button, PointerEventData::InputButton::Right);
        if (kind == "enter" || kind == "exit") continue;  // hovering comes before the press
        EXPECT_EQ(e.pressPosition, Vector2(80, 80));
        EXPECT_EQ(e.pressEventCamera.get(), camera);
        if (kind != "drag") continue;
        ++drags;
        EXPECT_EQ(e.pointerPress.get(), letter->gameObject());
        EXPECT_EQ(e.pointerDrag.get(), letter->gameObject());
        EXPECT_EQ(e.position - e.delta, last);  // each delta is the step since the last event
        moved += e.delta;
        last = e.position;
    }
    EXPECT_EQ(drags, 4);
    EXPECT_EQ(moved, Vector2(120, 60));

    Recorder* overlay = MakeTarget("Overlay", {400, 300, 60, 60});
    InputSimulator::Tap(kMouseMiddle, {430, 330});
    StepFrames(3);
    // Without any event the loop below would check nothing and still pass.
    ASSERT_FALSE(overlay->seen.empty());
    for (const auto& [kind, e] : overlay->seen) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(e.button, PointerEventData::InputButton::Middle);
        if (kind == "enter" || kind == "exit") continue;
        EXPECT_FALSE(e.pressEventCamera);
    }
}

TEST_F(EventSystemTest, QuickSecondClickCountsTwo) {
    Recorder* button = MakeTarget("Button", {0, 0, 100, 100});
    std::vector<int> counts;
    // Sits beside the Recorder on the same object and keeps only the click count. It writes to a
    // local vector of this test, so the clicks have to be delivered before the test returns.
    struct Counter : Behaviour, IPointerClickHandler {
        std::vector<int>* counts = nullptr;
        void OnPointerClick(PointerEventData& e) override { counts->push_back(e.clickCount); }
    };
    button->gameObject()->AddComponent<Counter>()->counts = &counts;
    InputSimulator::Tap(kMouseLeft, {50, 50});
    InputSimulator::Tap(kMouseLeft, {50, 50});  // 2/60 s later: within the double-click time
    // The half-second delay is longer than the double-click time, so counting starts again at 1
    // instead of going on to 3. The 60 frames below, about one second, cover that wait.
    InputSimulator::Tap(kMouseLeft, {50, 50}, 0.5f);
    StepFrames(60);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

TEST_F(EventSystemTest, SmallMovesStayAClickAndTheThresholdIsSettable) {
    MakeTarget("Button", {0, 0, 200, 200});
    InputSimulator::Drag(kMouseLeft, {50, 50}, {58, 50}, 0.1f, 2);  // 8 px < 10 px
    StepFrames(20);
    EXPECT_EQ(Only({"beginDrag", "click"}), (std::vector<std::string>{"Button:click"}));
    log.clear();
    events->SetPixelDragThreshold(5);
    // The same 8 pixels now exceed the threshold of 5, so the gesture becomes a drag and its click
    // is gone.
    InputSimulator::Drag(kMouseLeft, {50, 50}, {58, 50}, 0.1f, 2);
    StepFrames(20);
    EXPECT_EQ(Only({"beginDrag", "click"}), (std::vector<std::string>{"Button:beginDrag"}));
}

TEST_F(EventSystemTest, ReleaseOutsideThePressedObjectDoesNotClick) {
    MakeTarget("Button", {0, 0, 100, 100});
    MakeTarget("Other", {200, 0, 100, 100});
    events->SetPixelDragThreshold(1000);  // no drag: only where the release happens matters
    InputSimulator::Press(kMouseLeft, {50, 50});
    InputSimulator::Move(kMouseLeft, {250, 50}, 0.05f);
    InputSimulator::Release(kMouseLeft, 0.05f);
    StepFrames(10);
    // The up event goes to the object that was pressed, although the pointer is over Other by
    // then. Other gets neither up nor click, as the press did not begin there.
    EXPECT_EQ(Only({"down", "up", "click"}),
              (std::vector<std::string>{"Button:down", "Button:up"}));
}

TEST_F(EventSystemTest, TwoFingersAreSeparatePointers) {
    Recorder* left = MakeTarget("Left", {0, 0, 200, 400});
    Recorder* right = MakeTarget("Right", {300, 0, 200, 400});
    left->withIds = right->withIds = true;
    InputSimulator::Press(0, {100, 100});
    InputSimulator::Press(1, {400, 100});
    StepFrames(2);
    EXPECT_TRUE(events->IsPressed(0));
    EXPECT_TRUE(events->IsPressed(1));
    EXPECT_EQ(Input::touchCount(), 2);
    // The second finger moves 100 pixels and so turns into a drag, which costs it its click, while
    // the first stays put and clicks. Releasing finger 1 a frame later fixes the order of the two
    // up events.
    InputSimulator::Move(1, {400, 200});
    InputSimulator::Release(0);
    InputSimulator::Release(1, 1.0f / 60);
    StepFrames(4);
    EXPECT_EQ(Only({"down", "beginDrag", "up", "click"}),
              (std::vector<std::string>{"Left:down:0", "Right:down:1", "Right:beginDrag:1",
                                        "Left:up:0", "Left:click:0", "Right:up:1"}));
    EXPECT_EQ(events->pressedCount(), 0);
    EXPECT_EQ(Input::touchCount(), 0);

    // With multi-touch off, a second finger is ignored while the first is down.
    log.clear();
    // Finger 1 goes down and up entirely while finger 0 is held, so neither its press nor its
    // release may leave a line.
    events->SetMultiTouch(false);
    InputSimulator::Press(0, {100, 100});
    InputSimulator::Press(1, {400, 100});
    InputSimulator::Release(1, 1.0f / 60);
    InputSimulator::Release(0, 1.0f / 60);
    StepFrames(4);
    EXPECT_EQ(Only({"down", "up", "click"}),
              (std::vector<std::string>{"Left:down:0", "Left:up:0", "Left:click:0"}));
}

TEST_F(EventSystemTest, MouseHoverEntersAndExitsWithoutAPress) {
    MakeTarget("Panel", {0, 0, 300, 300});
    InputSimulator::Move(kMouseLeft, {100, 100});
    // The delay puts this move in a later frame, so the panel is hovered before the pointer leaves
    // it; x = 500 is past its right edge at 300.
    InputSimulator::Move(kMouseLeft, {500, 100}, 1.0f / 60);
    StepFrames(3);
    // The whole log is compared, without the Only filter, so a stray down, up or click would fail
    // the test as well.
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter", "Panel:exit"}));
}

TEST_F(EventSystemTest, KeysOfThisFrameAndTypedText) {
    InputSimulator::PressKey(KeyCode::Escape);
    // A letter outside ASCII that takes two bytes in UTF-8, so the test also shows that multi-byte
    // text arrives whole.
    InputSimulator::TypeText("ґ");
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    StepFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // down only in its frame
    // The simulated key is down in one frame and up in the next. The text queued after it is
    // readable in that second frame and gone in the third.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_EQ(Input::inputString(), "ґ");
    StepFrames(1);
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(EventSystemTest, HandlerDestroyedMidDragEndsQuietly) {
    Recorder* letter = MakeTarget("Letter", {0, 0, 100, 100});
    InputSimulator::Press(0, {50, 50});
    InputSimulator::Move(0, {80, 50}, 1.0f / 60);
    StepFrames(3);
    ASSERT_EQ(Only({"beginDrag"}).size(), 1u);
    // From here on the letter pointer must not be used. The log belongs to the fixture, so the
    // lines already recorded remain readable.
    Destroy(letter->gameObject());
    StepFrames(1);
    InputSimulator::Move(0, {90, 60});
    InputSimulator::Release(0, 1.0f / 60);
    StepFrames(3);
    // The single drag comes from the 30-pixel move made before the destruction. The later move
    // adds none, yet the release must still clear the press, or the finger would count as held.
    EXPECT_EQ(Only({"drag"}).size(), 1u);
    EXPECT_EQ(events->pressedCount(), 0);
}

// The end of a drag reaches the handler that began it, even when the drop disabled it.
TEST_F(EventSystemTest, ADropThatDisablesTheDraggedHandlerStillEndsItsDrag) {
    Recorder* letter = MakeTarget("Letter", {50, 50, 60, 60});
    letter->passThroughWhileDragged = true;
    MakeTarget("Slot", {400, 300, 80, 80})->disableDraggedOnDrop = true;
    InputSimulator::Drag(0, {80, 80}, {440, 340}, 0.25f, 5);
    StepFrames(30);
    // Letter gets no up event, unlike in the plain drop test, because its handler is disabled by
    // then; only endDrag still has to reach it.
    EXPECT_EQ(Only({"beginDrag", "drop", "endDrag", "up"}),
              (std::vector<std::string>{"Letter:beginDrag", "Slot:drop", "Letter:endDrag"}));
    EXPECT_FALSE(letter->enabled());
}

}  // namespace
}  // namespace engine::testing
