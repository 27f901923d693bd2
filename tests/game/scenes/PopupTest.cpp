// How popups are used: an opener builds one from its template on the main canvas, the popup
// dims the screen behind it while open, and tells its opener 0.5 s after it was closed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTimeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/MainCanvas.h"
#include "game/scenes/MyPopup.h"
#include "game/scenes/MyPopupMessage.h"
#include "game/scenes/MyPopupOpener.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
namespace {

// Builds a small popup: MyPopup on the root and one child with Text and MyPopupMessage, so that
// the message given to OpenPopup has a label to show up in. The parent comes from the caller,
// which leaves the choice of canvas to the opener.
engine::GameObject* PopupTemplate(engine::Transform* parent) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Popup", parent);
    go->AddComponent<MyPopup>();
    auto* label = engine::GameObject::Create<engine::RectTransform>("Message", go->transform());
    label->AddComponent<engine::Text>();
    label->AddComponent<MyPopupMessage>();
    return go;
}

// Gives a test a tagged main canvas and an opener wired to PopupTemplate. Tests vary the case by
// swapping the template or by destroying the canvas.
class PopupTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvasGo = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvasGo->SetTag(MainCanvas::kTag);
        // The Canvas goes on before MainCanvas, because adding MainCanvas to an object without one
        // throws.
        canvas = canvasGo->AddComponent<engine::Canvas>();
        canvasGo->AddComponent<MainCanvas>();
        opener = engine::GameObject::Create("Opener")->AddComponent<MyPopupOpener>();
        opener->popupTemplate = PopupTemplate;
        StepFrames(1);
    }
    // Counts direct children of the canvas by name. One already marked for destruction is skipped,
    // since it can still be in the child list.
    int Backgrounds() const {
        int n = 0;
        for (int i = 0; i < canvasGo->transform()->childCount(); ++i) {
            auto* child = canvasGo->transform()->GetChild(i)->gameObject();
            if (child->name() == "PopupBackground" && !child->IsDestroying()) ++n;
        }
        return n;
    }

    engine::GameObject* canvasGo = nullptr;
    engine::Canvas* canvas = nullptr;
    MyPopupOpener* opener = nullptr;
};

// Follows one popup from opening to removal. The count of open popups drops in Close itself, while
// the callback and the removal wait for the closing time.
TEST_F(PopupTest, OpensOverADimmedBackgroundAndReportsItsClosingHalfASecondLater) {
    std::vector<std::string> closed;
    MyPopup* popup = opener->OpenPopup("Hello", [&](MyPopup& p) { closed.push_back(p.message); });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform()->parent(), canvasGo->transform());
    EXPECT_EQ(popup->canvas.get(), canvas);
    // Read before a frame has run, so this is the start value of the animation.
    EXPECT_EQ(popup->transform()->localScale().x, 0) << "its Open animation grows it";
    // The background lies directly behind the popup and fades in over 0.4 s.
    ASSERT_TRUE(popup->m_background);
    EXPECT_EQ(popup->m_background->transform()->GetSiblingIndex() + 1,
              popup->transform()->GetSiblingIndex());
    auto* image = popup->m_background->GetComponent<engine::Image>();
    // 0.5 s is past the 0.4 s fade, so alpha has to be exactly 1 and not just close to it.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(image->color().a, 1);
    EXPECT_EQ(popup->GetComponentInChildren<engine::Text>()->text(), "Hello");
    EXPECT_EQ(MyPopup::OpenCount(), 1);

    popup->Close();
    EXPECT_EQ(MyPopup::OpenCount(), 0) << "drags are possible again from the close on";
    // 0.45 s falls just short of the 0.5 s delay and the next 0.1 s brings the total to 0.55 s, so
    // the two checks enclose the moment of the callback.
    StepSeconds(0.45f);
    EXPECT_TRUE(closed.empty());
    StepSeconds(0.1f);
    EXPECT_EQ(closed, std::vector<std::string>{"Hello"});
    // One more frame lets destroyed objects leave the hierarchy. childCount, unlike Backgrounds(),
    // would still count one waiting to go.
    StepFrames(1);
    EXPECT_EQ(Backgrounds(), 0);
    EXPECT_EQ(canvasGo->transform()->childCount(), 0);
}

// OpenPopup has already opened the popup, so the direct Open is the second one. It replaces the
// message's callback but adds neither a background nor a count.
TEST_F(PopupTest, APopupOpenedTwiceAndClosedTwiceHasOneBackgroundAndOneCallback) {
    int first = 0, second = 0, other = 0;
    MyPopup* popup = opener->OpenPopup("a", [&](MyPopup&) { ++first; });
    popup->Open("b", [&](MyPopup&) { ++second; });
    EXPECT_EQ(Backgrounds(), 1);
    EXPECT_EQ(MyPopup::OpenCount(), 1);
    StepFrames(2);
    popup->Close();
    popup->Close([&](MyPopup&) { ++other; });
    // A full second is twice the closing delay, so a callback wrongly kept from the first Open or
    // the second Close would have run by now.
    StepSeconds(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "the callback of the latest Open runs once";
    EXPECT_EQ(other, 0) << "a second close is ignored";
    EXPECT_EQ(MyPopup::OpenCount(), 0);
    EXPECT_EQ(Backgrounds(), 0);
}

// The count is kept across popups and can also be asked for one canvas; here both give 2 because
// the two popups share the canvas.
TEST_F(PopupTest, ClosingOneOfTwoOpenPopupsKeepsTheCountForTheOther) {
    MyPopup* a = opener->OpenPopup();
    MyPopup* b = opener->OpenPopup();
    EXPECT_EQ(MyPopup::OpenCount(), 2);
    EXPECT_EQ(MyPopup::OpenCount(canvas), 2);
    b->Close();
    EXPECT_EQ(MyPopup::OpenCount(), 1);
    // Lets b finish closing. The count was lowered in Close and must not be lowered again when the
    // popup is removed.
    StepSeconds(1);
    EXPECT_EQ(MyPopup::OpenCount(), 1);
    // A popup that goes with its scene no longer counts.
    engine::Destroy(a->gameObject());
    // Destroy takes effect with the frame, and the popup gives up its count then although Close
    // was not called on it.
    StepFrames(1);
    EXPECT_EQ(MyPopup::OpenCount(), 0);
}

// The order of the cases matters: "second" needs the fixture's MainCanvas alive to be a duplicate,
// and "bare" then destroys it.
TEST_F(PopupTest, TheMainCanvasRefusesABrokenSetUp) {
    struct Case {
        const char* name;
        bool withCanvas;
        const char* error;
    };
    for (const Case& c : {Case{"second", true, "MainCanvas: Duplicate"},
                          Case{"bare", false, "MainCanvas: Canvas script not found"}}) {
        SCOPED_TRACE(c.name);
        auto* go = engine::GameObject::Create<engine::RectTransform>(c.name);
        if (c.withCanvas) go->AddComponent<engine::Canvas>();
        // With the first MainCanvas gone, the missing Canvas is the only thing left to refuse.
        if (!c.withCanvas) engine::Destroy(canvasGo->GetComponent<MainCanvas>());
        StepFrames(1);
        try {
            go->AddComponent<MainCanvas>();
            // Reached only when AddComponent did not throw; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << "no MainCanvasException";
        } catch (const MainCanvasException& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST_F(PopupTest, WithoutAMainCanvasTheOpenerSaysSoAndOpensNothing) {
    engine::Destroy(canvasGo);
    StepFrames(1);
    // The capture starts before the new opener exists, so an error logged while it is created or
    // in its first frame is caught.
    engine::LogCapture log;
    auto* lonely = engine::GameObject::Create("Lonely")->AddComponent<MyPopupOpener>();
    lonely->popupTemplate = PopupTemplate;
    StepFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MainCanvas.GetCanvas() == null"));
    EXPECT_EQ(lonely->OpenPopup(), nullptr);
    EXPECT_EQ(MainCanvas::canvas(), nullptr);
}

// A popup whose spoken text is not in the pack says so once and works on without it.
TEST_F(PopupTest, AMissingVoiceIsLoggedOnceAndThePopupWorksOn) {
    // Wraps PopupTemplate and sets the voice on the finished object, before the opener gets it
    // back and opens it.
    opener->popupTemplate = [](engine::Transform* parent) {
        engine::GameObject* go = PopupTemplate(parent);
        go->GetComponent<MyPopup>()->voiceRes = "NoSuchText";
        return go;
    };
    // Declared outside the loop so that it spans both rounds: a count of 1 at the end means the
    // second opening did not log the missing clip again.
    engine::LogCapture log;
    for (int round = 0; round < 2; ++round) {
        int closed = 0;
        MyPopup* popup = opener->OpenPopup("Hello", [&](MyPopup&) { ++closed; });
        ASSERT_NE(popup, nullptr);
        StepSeconds(0.5f);
        EXPECT_TRUE(popup->isOpen());
        popup->Close();
        // The callback holds a reference to this round's closed, so it has to run before the round
        // ends; 0.6 s covers the 0.5 s delay.
        StepSeconds(0.6f);
        EXPECT_EQ(closed, 1) << "round " << round;
    }
    EXPECT_EQ(log.Count("no clip Sounds/NoSuchText"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Two popups open at once (a welcome under a second one): only the newest talks.
TEST_F(PopupTest, APopupThatSpeaksSilencesTheOneBelow) {
    engine::AudioClip::RegisterLoader();
    for (const char* voice : {"Welcome", "LevelLocked"}) {
        // voice is captured by value because the opener keeps this template after the loop
        // variable is gone.
        opener->popupTemplate = [voice](engine::Transform* parent) {
            engine::GameObject* go = PopupTemplate(parent);
            go->GetComponent<MyPopup>()->voiceRes = voice;
            return go;
        };
        // The popup is left open, so the second round opens its own on top of it.
        opener->OpenPopup("", nullptr);
        StepSeconds(0.5f);
    }
    // Other sounds may be on the timeline as well, so only the two voices are picked out, in the
    // order of their entries.
    std::vector<engine::AudioTimeline::Entry> said;
    for (const auto& e : engine::Audio::timeline().entries())
        if (e.clip == "Welcome" || e.clip == "LevelLocked") said.push_back(e);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0].clip, "Welcome");
    EXPECT_NEAR(said[0].stopTime, said[1].time, 1e-6) << "stopped when the second began";
    EXPECT_TRUE(said[1].PlayingAt(engine::Time::unscaledTime()));
}

}  // namespace
}  // namespace grovekeep
