// How the parental gate is used: an opener puts its action behind the gate; the gate names
// two different digits in words in the interface language and reports its outcome upwards
// from the opener's object, where every opener on the chain may answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gate/ParentalGate.h"
#include "game/gate/ParentalGateDigit.h"
#include "game/gate/ParentalGateOpenPopUp.h"
#include "game/gate/ParentalGateOpenURL.h"
#include "game/gate/ParentalGateSendMessage.h"
#include "game/localization/MyLang.h"
#include "game/scenes/MainCanvas.h"
#include "game/scenes/MyPopup.h"
#include "tests/game/gate/GateTestSupport.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
namespace {

using engine::GameObject;
using engine::RectTransform;
using testing::GateTemplate;
using testing::MessageLog;

// Builds a popup under the given parent. It is passed as a function, so no "Settings" object
// exists until an opener calls it, and the last test finds the popup by that name.
GameObject* OtherPopupTemplate(engine::Transform* parent) {
    auto* go = GameObject::Create<RectTransform>("Settings", parent);
    go->AddComponent<MyPopup>();
    return go;
}

// Fixture with a Canvas, a Dialog below it and a LinkButton below that. Both lower objects carry a
// MessageLog, so an outcome sent upwards from the button is seen twice: at the opener and at its
// parent.
class ParentalGateTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* canvasGo = GameObject::Create<RectTransform>("Canvas");
        canvasGo->SetTag(MainCanvas::kTag);
        canvasGo->AddComponent<engine::Canvas>();
        canvasGo->AddComponent<MainCanvas>();
        dialog = GameObject::Create<RectTransform>("Dialog", canvasGo->transform());
        dialogLog = dialog->AddComponent<MessageLog>();
        opener = GameObject::Create<RectTransform>("LinkButton", dialog->transform());
        openerLog = opener->AddComponent<MessageLog>();
        // Keeps only the last argument of each command line, which is the link, and starts
        // nothing.
        engine::Application::SetSpawnerForTest([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
    void TearDown() override {
        // The spawner writes into this fixture's `opened`, so it is removed before the fixture
        // goes.
        engine::Application::SetSpawnerForTest(nullptr);
        EngineTest::TearDown();
    }
    ParentalGate* Gate() const { return engine::FindObjectOfType<ParentalGate>(); }
    // Feeds the digits as one-character strings, one call for each, as a keypad would.
    void Type(ParentalGate* gate, const std::string& digits) {
        for (char d : digits) gate->OnDigitEntered(std::string(1, d));
    }
    // Builds an entry of the right length that can't match by raising the first digit by one, with
    // 9 going round to 0: "37" gives "47" and "95" gives "05".
    static std::string Wrong(const ParentalGate* gate) {
        std::string answer = gate->Answer();
        answer[0] = answer[0] == '9' ? '0' : static_cast<char>(answer[0] + 1);
        return answer == gate->Answer() ? "00" : answer;
    }

    GameObject* dialog = nullptr;
    GameObject* opener = nullptr;
    MessageLog* dialogLog = nullptr;
    MessageLog* openerLog = nullptr;
    // Links handed to the spawner, in order.
    std::vector<std::string> opened;
};

TEST_F(ParentalGateTest, NamesTwoDifferentDigitsInTheInterfaceLanguage) {
    struct Case {
        LangCode language;
        std::vector<std::string> names;  // of 0..9
    };
    for (const Case& c : {Case{LangCode::RU,
                               {"ноль", "один", "два", "три", "четыре", "пять", "шесть", "семь",
                                "восемь", "девять"}},
                          Case{LangCode::UK,
                               {"нуль", "один", "два", "три", "чотири", "п\u02BCять", "шість",
                                "сім", "вісім", "дев\u02BCять"}}}) {
        MyLang::SetUI_Language(c.language);
        // Many rounds, because one gate proves little: two digits drawn independently would be
        // equal once in ten times. Over 20 rounds in each of two languages such a repeat would
        // show up with about 98 % certainty.
        for (int run = 0; run < 20; ++run) {
            auto* popup = opener->AddComponent<ParentalGateSendMessage>();
            popup->parentalGateTemplate = GateTemplate;
            StepFrames(1);
            popup->OpenParentalGate();
            StepFrames(1);
            ParentalGate* gate = Gate();
            ASSERT_EQ(gate->digits.size(), 2u);
            EXPECT_NE(gate->digits[0], gate->digits[1]);
            // The digits are strings, so each is turned into a number to index the table; "3"
            // picks the fourth word.
            const auto name = [&](const std::string& d) { return c.names[std::stoul(d)]; };
            EXPECT_EQ(gate->digitsToEnter->text(),
                      name(gate->digits[0]) + ", " + name(gate->digits[1]));
            // Both are destroyed at once so that Gate() in the next round can find only the new
            // gate, and the button never carries two send openers.
            engine::DestroyImmediate(gate->gameObject());
            engine::DestroyImmediate(popup);
        }
    }
    EXPECT_EQ(ParentalGate::DigitToken("7"), "seven");
    // Just a single digit has a word. A longer number and a letter both give the placeholder.
    EXPECT_EQ(ParentalGate::DigitToken("12"), "???");
    EXPECT_EQ(ParentalGate::DigitToken("x"), "???");
}

TEST_F(ParentalGateTest, AWrongEntryClearsWithTheErrorSoundAndKeepsTheDigits) {
    auto* url = opener->AddComponent<ParentalGateOpenURL>();
    url->parentalGateTemplate = GateTemplate;
    StepFrames(1);
    url->OpenParentalGateURL("https://example.org/");
    StepFrames(1);
    ParentalGate* gate = Gate();
    // A copy, to show later that the gate still asks for the same digits after the mistake.
    const auto digits = gate->digits;
    Type(gate, Wrong(gate));
    gate->OnDigitEntered("5");  // typed during the half second: appended, not judged again
    StepSeconds(0.4f);
    // Two wrong digits and the extra 5 are all still on show at 0.4 s, before the entry is judged.
    EXPECT_EQ(gate->digitsEntered->text().size(), 3u);
    EXPECT_EQ(engine::Audio::timeline().Count("error"), 0);
    // Now 0.6 s after the wrong entry, so the half second is over: the field is cleared and the
    // sound has played once, in spite of the third digit.
    StepSeconds(0.2f);
    EXPECT_EQ(gate->digitsEntered->text(), "");
    EXPECT_EQ(engine::Audio::timeline().Count("error"), 1);
    EXPECT_EQ(gate->digits, digits);
    // A wrong entry is no outcome. Nothing goes up the chain and the gate stays open for another
    // try.
    EXPECT_TRUE(openerLog->messages.empty());
    EXPECT_EQ(MyPopup::OpenCount(), 1);
}

TEST_F(ParentalGateTest, TheRightDigitsCloseTheGateTellTheChainAndOpenTheLinkOnce) {
    auto* url = opener->AddComponent<ParentalGateOpenURL>();
    url->parentalGateTemplate = GateTemplate;
    StepFrames(1);
    engine::LogCapture log;
    url->OpenParentalGateURL("https://example.org/");
    StepFrames(1);
    ParentalGate* gate = Gate();
    // The number keys type as the keypad does.
    for (char d : gate->Answer()) {
        // Goes through the simulated keyboard and not OnDigitEntered(), so the gate's own key
        // handling is covered. The frames between the keys keep the two presses apart.
        engine::InputSimulator::TypeText(std::string(1, d));
        StepFrames(2);
    }
    EXPECT_TRUE(log.Contains("KeyPress: " + gate->digits[0]));
    // There are two waits of half a second in a row. At 0.55 s the gate has closed and told the
    // chain but the link has not been opened; at 1.1 s it has.
    StepSeconds(0.55f);
    EXPECT_EQ(openerLog->messages, std::vector<std::string>{"ParentalGateAccept"});
    EXPECT_EQ(dialogLog->messages, std::vector<std::string>{"ParentalGateAccept"});
    EXPECT_EQ(MyPopup::OpenCount(), 0) << "the gate closed itself";
    EXPECT_TRUE(opened.empty());
    StepSeconds(0.55f);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/"});
    EXPECT_TRUE(log.Contains("Open URL: https://example.org/"));
    EXPECT_TRUE(url->_url.empty()) << "the link is forgotten once used";

    // A later gate of another opener on the same chain opens no old link.
    auto* send = dialog->AddComponent<ParentalGateSendMessage>();
    send->parentalGateTemplate = GateTemplate;
    // This opener sits on the dialog, above its target. Messages sent upwards from the dialog
    // don't pass the button, so the button's last message must be the one sent to the target
    // directly.
    send->targetObject = engine::Ref<GameObject>(opener);
    StepFrames(1);
    send->OpenParentalGate();
    StepFrames(1);
    Type(Gate(), Gate()->Answer());
    // Longer than both waits together, so a link kept from the first gate would have opened by
    // now.
    StepSeconds(1.5f);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(openerLog->messages.back(), "OnParentalGateAccept");
}

TEST_F(ParentalGateTest, CancelTellsTheOpenerAndItsParentsAndForgetsTheLink) {
    auto* url = opener->AddComponent<ParentalGateOpenURL>();
    url->parentalGateTemplate = GateTemplate;
    StepFrames(1);
    url->OpenParentalGateURL("https://example.org/");
    StepFrames(1);
    Gate()->Cancel();
    // Checked without stepping time: a cancel is reported at once, unlike an accept, which waits
    // for the decision.
    EXPECT_EQ(openerLog->messages, std::vector<std::string>{"ParentalGateCancel"});
    EXPECT_EQ(dialogLog->messages, std::vector<std::string>{"ParentalGateCancel"});
    EXPECT_TRUE(url->_url.empty());
    EXPECT_EQ(MyPopup::OpenCount(), 1) << "the cancel control closes the popup itself";
    // An acceptance sent up the chain afterwards opens nothing.
    opener->SendMessageUpwards(ParentalGate::kAcceptMessage);
    // Twice the half second that an accepted link waits, so a link that was still remembered would
    // show.
    StepSeconds(1);
    EXPECT_TRUE(opened.empty());
}

// Both openers sit on the same object and hear every outcome sent from it. Each must act just on
// the gate it opened itself, which its own flag records.
TEST_F(ParentalGateTest, OpenersActOnlyWhileArmedByTheirOwnGate) {
    auto* target = GameObject::Create("Target");
    auto* targetLog = target->AddComponent<MessageLog>();
    auto* send = opener->AddComponent<ParentalGateSendMessage>();
    send->parentalGateTemplate = GateTemplate;
    send->targetObject = engine::Ref<GameObject>(target);
    send->msgAccept = "";
    auto* popUp = opener->AddComponent<ParentalGateOpenPopUp>();
    popUp->popupParentalGate = GateTemplate;
    popUp->popupTemplate = OtherPopupTemplate;
    StepFrames(1);

    // Not armed: outcome messages pass by.
    opener->SendMessageUpwards(ParentalGate::kAcceptMessage);
    // Gives a delayed popup time to appear before its absence is checked.
    StepSeconds(1);
    EXPECT_EQ(engine::FindObjectOfType<MyPopup>(), nullptr);

    // The send opener with an empty accept message sends nothing; the popup opener opens its
    // popup 0.5 s after its gate was passed.
    send->OpenParentalGate();
    StepFrames(1);
    Type(Gate(), Gate()->Answer());
    StepSeconds(1.2f);
    EXPECT_TRUE(targetLog->messages.empty());
    EXPECT_FALSE(send->active);
    // No popup at all is left: the gate has closed, and the popup opener, which heard the same
    // accept, opened nothing because it was not armed.
    EXPECT_EQ(engine::FindObjectOfType<MyPopup>(), nullptr);

    popUp->OpenParentalGate();
    StepFrames(1);
    Type(Gate(), Gate()->Answer());
    // At 0.8 s the gate's half second is over but the opener's own is not. The next step reaches
    // 1.2 s, past both.
    StepSeconds(0.8f);
    EXPECT_EQ(engine::GameObject::Find("Settings"), nullptr);
    StepSeconds(0.4f);
    EXPECT_NE(engine::GameObject::Find("Settings"), nullptr);
    // The opener disarms itself after use, so a later accept on the chain would not open the popup
    // again.
    EXPECT_FALSE(popUp->isActive);
}

}  // namespace
}  // namespace grovekeep
