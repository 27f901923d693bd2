// The dialogs that lead out of the game: About with its version line and links, rating with
// the stored "rated" flag, the feedback mail, and the like-question after a good exam.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gate/About.h"
#include "game/gate/AppInfo.h"
#include "game/gate/DislikeDialog.h"
#include "game/gate/DoYouLikeQuestion.h"
#include "game/gate/FinishExamShowQuestion.h"
#include "game/gate/ParentalGateOpenURL.h"
#include "game/gate/RateItNow.h"
#include "game/localization/MyLang.h"
#include "game/scenes/MainCanvas.h"
#include "game/scenes/MyPopup.h"
#include "game/state/AppVersion.h"
#include "game/state/DaysFromInstall.h"
#include "tests/game/gate/GateTestSupport.h"
#include "tests/game/services/ServicesTest.h"

namespace grovekeep {
namespace {

using engine::GameObject;
using engine::RectTransform;
using testing::GateLabel;
using testing::GateTemplate;

// Fixture for the dialogs that lead to other programs. Each test starts with version 5.6.2 (code
// 562), running analytics and a spawner that only records command lines, so a test reads what
// would have been opened from `started`. Dialog<T>() puts the component under test on an open
// popup, and Gate() and PassGate() play the adult who answers the gate.
class OutboundDialogsTest : public testing::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        AppVersion::SetVersionCodeForTest(562);
        engine::Application::SetVersion("5.6.2");
        // Returning true tells the caller that the program started, so the code under test goes on
        // as after a real launch. The lambda holds `this`, so it must not outlive the fixture.
        engine::Application::SetSpawnerForTest([this](const std::vector<std::string>& argv) {
            started.push_back(argv);
            return true;
        });
        StartAnalytics();
    }
    void TearDown() override {
        // Removed before the fixture goes away, because the spawner writes into this object's
        // `started`.
        engine::Application::SetSpawnerForTest(nullptr);
        ServicesTest::TearDown();
    }

    // Builds the canvas on first use and again after a restart: the Ref turns empty once its
    // object is destroyed, so a later call makes a new one instead of returning a dangling
    // pointer.
    GameObject* Canvas() {
        if (!canvas_) {
            canvas_ = engine::Ref<GameObject>(GameObject::Create<RectTransform>("Canvas"));
            canvas_->SetTag(MainCanvas::kTag);
            canvas_->AddComponent<engine::Canvas>();
            canvas_->AddComponent<MainCanvas>();
        }
        return canvas_.get();
    }
    // An open popup on the main canvas holding `T`, with a gate opener when `gated`.
    template <class T>
    T* Dialog(bool gated) {
        // The popup, the optional gate opener and the dialog component share one object, so a test
        // can reach the popup from the returned T with GetComponent<MyPopup>(). The frame stepped
        // at the end lets the new components run once before the test touches them; fields that
        // must be set before that first frame can't be set through this helper.
        auto* go = GameObject::Create<RectTransform>("Dialog", Canvas()->transform());
        auto* popup = go->AddComponent<MyPopup>();
        if (gated) go->AddComponent<ParentalGateOpenURL>()->parentalGateTemplate = GateTemplate;
        T* dialog = go->AddComponent<T>();
        // The popup gets its canvas by hand here, before Open() is called.
        popup->canvas = engine::Ref<engine::Canvas>(Canvas()->GetComponent<engine::Canvas>());
        popup->Open("", {});
        StepFrames(1);
        return dialog;
    }
    // Null while no gate exists. The tests step a frame after a click before they ask for it.
    ParentalGate* Gate() const { return engine::FindObjectOfType<ParentalGate>(); }
    // Types the gate's own answer one digit at a time, so an answer of "37" arrives as "3" and
    // then "7". The ASSERT leaves only this helper when no gate is open; the calling test runs on
    // and fails at its later checks.
    void PassGate() {
        ParentalGate* gate = Gate();
        ASSERT_TRUE(gate);
        for (char d : gate->Answer()) gate->OnDigitEntered(std::string(1, d));
    }
    // Links opened so far (xdg-open's argument).
    std::vector<std::string> Opened() const {
        std::vector<std::string> urls;
        for (const auto& argv : started)
            if (argv.front() == "xdg-open") urls.push_back(argv.back());
        return urls;
    }
    // Reads the preference itself and not RateItNow::IsAppRated(), so the tests see what the
    // dialogs put under the key.
    static bool RatedStored() { return engine::PlayerPrefs::GetInt(RateItNow::kRatedKey) == 1; }

    // Every command line handed to the spawner since the test began or last cleared it.
    std::vector<std::vector<std::string>> started;

private:
    engine::Ref<GameObject> canvas_;  // a restart destroys it
};

// The same two texts are read before and after the switch to Ukrainian, so neither may keep the
// language it was first built with.
TEST_F(OutboundDialogsTest, AboutShowsTheVersionLineAndTheLongNameFollowsTheInterface) {
    EXPECT_NE(About::VersionLine().find("RU-5.6.2"), std::string::npos) << About::VersionLine();
    EXPECT_EQ(AppInfo::LongAppNameStr(), "Linux-grovekeep-RU/RU");
    MyLang::SetUI_Language(LangCode::UK);
    EXPECT_NE(About::VersionLine().find("UK-5.6.2"), std::string::npos);
    EXPECT_EQ(AppInfo::LongAppNameStr(), "Linux-grovekeep-UK/UK");

    auto* about = Dialog<About>(false);
    auto* label = GateLabel("Version", about->transform());
    about->labelVersion = engine::Ref<engine::Text>(label->GetComponent<engine::Text>());
    auto* late = GameObject::Create<RectTransform>("Late", about->transform());
    // Dialog() has already run a frame by the time `about` gets its label. This second About is
    // given the same label before its first frame, so the check below covers a label that is there
    // from the start.
    auto* second = late->AddComponent<About>();
    second->labelVersion = about->labelVersion;
    StepFrames(1);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), About::VersionLine());

    // The version reads as --version prints it, a zero patch included.
    AppVersion::SetVersionCodeForTest(10);
    // The version code and the version text are changed together, as in SetUp: 562 goes with
    // 5.6.2, and 10, read as the digits 0, 1 and 0, goes with 0.1.0.
    engine::Application::SetVersion("0.1.0");
    EXPECT_NE(About::VersionLine().find("UK-0.1.0"), std::string::npos) << About::VersionLine();
}

TEST_F(OutboundDialogsTest, AboutLinksOpenAtOnceOrBehindTheGateThenTheDialogCloses) {
    // The settings are copied, changed and set again as a whole, so the fields not named here keep
    // their values.
    AppInfo::Settings addresses = AppInfo::settings();  // a build that has them
    addresses.website = "https://example.org/grovekeep";
    addresses.supportEmail = "support@example.org";
    AppInfo::SetSettings(addresses);
    auto* open = Dialog<About>(false);
    // With no gate both links go out within the click itself. No frame or time is stepped before
    // they are counted.
    open->OnWebsiteClick();
    open->OnEmailClick();
    ASSERT_EQ(Opened().size(), 2u);
    EXPECT_EQ(Opened()[0], AppInfo::settings().website);
    EXPECT_EQ(Opened()[1], AppInfo::SupportMailURL("[Linux-grovekeep-RU/RU]"));
    // Spelled out in full so that the escaping itself is checked: "[" becomes %5B, "/" becomes %2F
    // and "]" becomes %5D, while the hyphens stay as they are.
    EXPECT_EQ(Opened()[1], "mailto:" + AppInfo::settings().supportEmail +
                               "?subject=%5BLinux-grovekeep-RU%2FRU%5D");

    // Drops the two links of the ungated dialog, so that the empty checks below speak for the
    // gated one alone.
    started.clear();
    auto* gated = Dialog<About>(true);
    gated->useParentalGate = true;
    auto* popup = gated->GetComponent<MyPopup>();
    gated->OnRateClick();
    StepFrames(1);
    EXPECT_TRUE(Opened().empty()) << "waits for the gate";
    PassGate();
    // The steps land between the delays. After the first, the gate's decision is 0.05 s old; 0.42
    // s more makes 0.47 s, past the closing at 0.4 s but short of the link at 0.5 s. The last 0.1
    // s makes 0.57 s, and the link is out. Changing one step shifts all the checks after it.
    StepSeconds(ParentalGate::kDecisionDelay + 0.05f);
    StepSeconds(0.42f);
    EXPECT_TRUE(popup->isClosing()) << "closes 0.4 s after the gate";
    EXPECT_TRUE(Opened().empty()) << "the link waits 0.5 s";
    StepSeconds(0.1f);
    EXPECT_EQ(Opened(), std::vector<std::string>{AppInfo::RateURL()});
}

TEST_F(OutboundDialogsTest, RatingKeepsTheFlagOnAcceptAndDoNotAskButNotOnCancel) {
    // Held as a Ref because the accepted rating destroys the dialog; the last check on it asks
    // whether the Ref has become empty, which a plain pointer could not tell.
    engine::Ref<RateItNow> cancelled(Dialog<RateItNow>(true));
    cancelled->OnRateClick();
    StepFrames(1);
    EXPECT_TRUE(cancelled->isActive);
    Gate()->Cancel();  // as the cancel button does: tell, then close
    Gate()->GetComponent<MyPopup>()->Close();
    // Long enough for a delayed close or link to show up, so the checks below prove that the
    // cancel led to neither.
    StepSeconds(1.5f);
    EXPECT_FALSE(cancelled->isActive);
    EXPECT_FALSE(RateItNow::IsAppRated());
    EXPECT_TRUE(cancelled->GetComponent<MyPopup>()->isOpen()) << "the dialog stays";
    EXPECT_TRUE(Opened().empty());

    // The same dialog is used again, so a cancelled gate must leave it ready for another try.
    cancelled->OnRateClick();
    StepFrames(1);
    PassGate();
    StepSeconds(1.5f);
    EXPECT_TRUE(RateItNow::IsAppRated());
    EXPECT_TRUE(RatedStored()) << "flushed at once";
    EXPECT_EQ(Opened(), std::vector<std::string>{AppInfo::RateURL()});
    EXPECT_FALSE(cancelled) << "closed and gone";

    // Cleared so that the 1 left by the accepted rating can't satisfy the next check. The same is
    // done again before the ungated case.
    RateItNow::SetIsAppRated(false);
    auto* later = Dialog<RateItNow>(true);
    later->OnDoNotAskAgainClicked();
    EXPECT_TRUE(RatedStored());

    RateItNow::SetIsAppRated(false);
    auto* ungated = Dialog<RateItNow>(false);
    ungated->useParentalGate = false;
    ungated->OnRateClick();
    // Without a gate the flag and the link are both there when the click returns, with no frame
    // stepped.
    EXPECT_TRUE(RatedStored());
    // One link from the accepted gate and one from this click; "do not ask again" opened none.
    EXPECT_EQ(Opened().size(), 2u);
}

TEST_F(OutboundDialogsTest, FeedbackCountsAsAnswerAndMailsSupportWithoutTheGate) {
    engine::LogCapture log;
    AppInfo::Settings addresses = AppInfo::settings();
    addresses.supportEmail = "support@example.org";
    AppInfo::SetSettings(addresses);
    auto* dislike = Dialog<DislikeDialog>(false);
    // Checked before any click: showing the dialog is enough to count as an answer.
    EXPECT_TRUE(RatedStored());
    dislike->OnEmailClick();
    // The subject wraps the long name in a sad face, so in Russian it reads
    // ":(Linux-grovekeep-RU/RU):" before it is escaped for the link.
    EXPECT_EQ(Opened(), std::vector<std::string>{
                            AppInfo::SupportMailURL(":(" + AppInfo::LongAppNameStr() + "):")});
    EXPECT_TRUE(dislike->GetComponent<MyPopup>()->isClosing());
    // A second dialog, this time cancelled. Each dialog reports that it was shown as well as the
    // button pressed, which gives the four actions expected below.
    Dialog<DislikeDialog>(false)->OnCancelClick();
    std::vector<std::string> actions;
    for (const auto& e : Events())
        if (e["event"] == "DISLIKE") actions.push_back(e["params"]["Action"]);
    EXPECT_EQ(actions,
              (std::vector<std::string>{"ShowDialog", "OnEmailClick", "ShowDialog", "CANCEL"}));
}

// The desktop build sends the user to the software centre, where no referral applies, and
// has no placeholder addresses; a build for a web store adds its referral to another
// edition's page.
TEST_F(OutboundDialogsTest, AnotherEditionsStoreLinkCarriesTheReferral) {
    EXPECT_EQ(AppInfo::RateURL(), "appstream://com.quorrel.grovekeep");
    EXPECT_EQ(AppInfo::OtherEditionStoreURL("com.quorrel.spellwood"),
              "appstream://com.quorrel.spellwood");
    // With no support address the whole link is empty, not a bare "mailto:" without a recipient.
    EXPECT_EQ(AppInfo::SupportMailURL("x"), "") << "no address to write to";
    const AppInfo::Settings& desktop = AppInfo::settings();
    for (const std::string& link :
         {desktop.website, desktop.privacyPolicy, desktop.developerPage, desktop.supportEmail})
        EXPECT_EQ(link, "") << "an address that leads nowhere is left out";

    AppInfo::Settings web = AppInfo::settings();
    // The address ends in "id=", so the package id can be appended to it directly.
    web.storeAppDetails = "https://play.google.com/store/apps/details?id=";
    AppInfo::SetSettings(web);
    const std::string url = AppInfo::OtherEditionStoreURL("com.quorrel.spellwood");
    // The referral is one value of the `referrer` parameter, so its own "=" and "&" are escaped as
    // %3D and %26; left plain, they would split it into parameters of the store page. With no
    // further arguments its last part, utm_term, is the day count.
    EXPECT_EQ(url, AppInfo::settings().storeAppDetails +
                       "com.quorrel.spellwood&referrer=utm_source%3Dquorrel-app"
                       "%26utm_medium%3Dgrovekeep%26utm_campaign%3Dgrovekeep%26utm_term%3D" +
                       DaysFromInstall::GetDaysStr());
    // The two optional arguments add utm_content and put "kw" where the day count stood.
    EXPECT_NE(AppInfo::OtherEditionStoreURL("x.y", "about", "kw")
                  .find("%26utm_content%3Dabout%26utm_term%3Dkw"),
              std::string::npos);
    // Surrounding blanks and the trailing dot are dropped before the last part of the id is taken.
    EXPECT_EQ(AppInfo::ShortName(" com.quorrel.grovekeep. "), "grovekeep");
}

// The like-question after the exam: by stars, days of use, the remote day count and "rated".
TEST_F(OutboundDialogsTest, TheLikeQuestionAsksAfterAGoodExamFromTheDayCountOnWhileNotRated) {
    // One round of the table: the exam's stars, the stored and remote settings, and whether the
    // question should appear.
    struct Case {
        int stars;
        int daysUsed;
        int remoteDays;  // -1: remote settings not ready (default 2)
        bool rated;
        bool asked;
    };
    // The rows sit on the edges. One star is too few even after 5 days. Two stars with the default
    // of 2 days fail on day 1 and pass on day 2; with a remote count of 4, day 3 fails and day 4
    // passes. A remote count of 0 turns the question off even with three stars and 5 days, and so
    // does the "rated" flag.
    const Case cases[] = {
        {1, 5, -1, false, false}, {2, 1, -1, false, false}, {2, 2, -1, false, true},
        {3, 5, -1, false, true},  {3, 5, -1, true, false},  {3, 5, 0, false, false},
        {3, 3, 4, false, false},  {2, 4, 4, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stars << " stars, " << c.daysUsed << " days, remote "
                                          << c.remoteDays << (c.rated ? ", rated" : ""));
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt(DaysFromInstall::kRunDayTotalKey, c.daysUsed);
        // The last day is set to today so that the restart finds this day already counted and
        // leaves the total at the row's number.
        engine::PlayerPrefs::SetInt(DaysFromInstall::kLastDayKey, DaysFromInstall::GetToday());
        engine::PlayerPrefs::SetInt(RateItNow::kRatedKey, c.rated ? 1 : 0);
        engine::PlayerPrefs::Save();
        // The restart destroys the canvas of the round before, so Canvas() below builds a new one,
        // and analytics has to be started again as in SetUp.
        RestartGame();
        StartAnalytics();
        // 0 is a real remote value with a meaning of its own, so only -1 skips the fetch and
        // leaves the default.
        if (c.remoteDays >= 0) {
            WriteRemoteFile("{\"DoYouLikeThisGameRundays\": " + std::to_string(c.remoteDays) + "}");
            engine::LogCapture log;
            ASSERT_TRUE(FetchRemoteSettings(log));
        }
        auto* question = Dialog<DoYouLikeQuestion>(false)->GetComponent<MyPopup>();
        auto* show = Canvas()->AddComponent<FinishExamShowQuestion>();
        show->messagePopup = engine::Ref<MyPopup>(question);
        // Dialog() returns with the popup open; this frame gives the new component its chance to
        // hide it.
        StepFrames(1);
        EXPECT_FALSE(question->gameObject()->activeSelf()) << "hidden until asked";

        show->OnExamFinished(c.stars);
        // The question comes 3 s after the exam: 2.9 s is too early, and 0.2 s more makes 3.1 s.
        StepSeconds(2.9f);
        EXPECT_FALSE(question->gameObject()->activeSelf());
        StepSeconds(0.2f);
        EXPECT_EQ(question->gameObject()->activeSelf(), c.asked);
        if (!c.asked) continue;
        // Shown at 3 s, the question is due to close at 23 s. This step reaches 22.9 s and the
        // next one 23.2 s.
        StepSeconds(19.8f);
        EXPECT_FALSE(question->isClosing());
        StepSeconds(0.3f);
        EXPECT_TRUE(question->isClosing()) << "closed after 20 s";
    }
}

// An exam opened straight after the start is in before the remote settings: the question's
// day count is the default until they come, then theirs, with no error on the way.
TEST_F(OutboundDialogsTest, TheLikeQuestionReadsTheRemoteDayCountWhenItComes) {
    WriteRemoteFile("{\"DoYouLikeThisGameRundays\": 4}");
    engine::LogCapture log;
    // The remote file is written but not yet fetched, so this component starts without the remote
    // settings.
    auto* show = Canvas()->AddComponent<FinishExamShowQuestion>();
    StepFrames(1);
    EXPECT_EQ(show->DoYouLikeThisGameRundays, 2);
    // No new component is made after this fetch and before the next check, so the value must reach
    // the one that is already running.
    ASSERT_TRUE(FetchRemoteSettings(log));
    EXPECT_EQ(show->DoYouLikeThisGameRundays, 4);
    EXPECT_TRUE(log.Contains("* RS:> DoYouLikeThisGameRundays == 4"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "asking too early is not a fault";

    // Once they are in, a new exam scene reads them at once.
    auto* next = Canvas()->AddComponent<FinishExamShowQuestion>();
    StepFrames(1);
    EXPECT_EQ(next->DoYouLikeThisGameRundays, 4);
}

}  // namespace
}  // namespace grovekeep
