/*
 * Checks how links reach the desktop's opener, how the user's language is read from the
 * environment, and how screen settings take effect. The fixture puts a recorder in place of the
 * process starter, so a test normally starts nothing and looks at the argument lists in `spawned`.
 * Tests of the real starter first remove that recorder, switch headless mode off and put a script
 * named xdg-open on PATH. Environment variables and SDL's video state belong to the whole process,
 * so the order of setting, calling and restoring matters.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
namespace fs = std::filesystem;

class ApplicationTest : public EngineTest {
protected:
    // The recorder goes in after the base set-up and returns true, which OpenURL takes as a
    // successful start. It holds `this`, so it may be called only while the fixture lives.
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetSpawnerForTest([this](const std::vector<std::string>& argv) {
            spawned.push_back(argv);
            return true;
        });
    }
    // One entry for each start asked for, the program's name first and its arguments after it.
    std::vector<std::vector<std::string>> spawned;
};

// The link is full of characters that a shell would act on, and it has a space. ElementsAre wants
// exactly two elements, so splitting, quoting or escaping the link would fail. The upper-case HTTP
// link shows that the scheme is matched without regard to case.
TEST_F(ApplicationTest, OpenURLPassesTheLinkVerbatimAsOneArgument) {
    const std::string link = "https://example.org/a b?q=1;rm -rf ~&x=$(id)|`id`'\"";
    EXPECT_TRUE(Application::OpenURL(link));
    EXPECT_TRUE(Application::OpenURL("mailto:help@example.org?subject=Hi"));
    EXPECT_TRUE(Application::OpenURL("market://details?id=com.example"));
    EXPECT_TRUE(Application::OpenURL("HTTP://EXAMPLE.ORG"));
    EXPECT_TRUE(Application::OpenURL("appstream://com.quorrel.grovekeep"));  // software centre
    ASSERT_EQ(spawned.size(), 5u);
    EXPECT_THAT(spawned[0], ElementsAre("xdg-open", link));
}

// The real starter: a stand-in xdg-open on PATH records the arguments it got.
TEST_F(ApplicationTest, RealSpawnerStartsXdgOpenWithoutAShell) {
    // Both calls are needed: nullptr takes the recorder away, and in headless mode OpenURL without
    // a starter only logs.
    Application::SetSpawnerForTest(nullptr);
    Application::SetHeadless(false);
    fs::path bin = tempDir() / "bin";
    fs::create_directories(bin);
    fs::path out = tempDir() / "args";
    {
        // The inner block closes the stream before the script is run; Linux refuses to execute a
        // file that is still open for writing.
        std::ofstream script(bin / "xdg-open");
        // The script writes to args.part and then renames it, so the wait below, which only asks
        // whether the file exists, cannot find it half written.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".part'\nmv '"
               << out.string() << ".part' '" << out.string() << "'\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The script's folder comes first so that its xdg-open is found before an installed one; the
    // old PATH stays behind it because the script needs mv.
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    const std::string link = "https://example.org/?a=1&b=$(touch pwned);x|y `id`";
    EXPECT_TRUE(Application::OpenURL(link));
    setenv("PATH", oldPath.c_str(), 1);
    // Waits at most 500 times 10 ms, about five seconds. If the file never comes, both strings
    // stay empty and the comparisons below fail.
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, link);
    // A shell expanding $(touch pwned) would have left this file in the working directory.
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

// Whether a link was opened is told on the main thread, from how the real xdg-open ended.
struct OpenerCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* script;  // the stand-in xdg-open; nullptr: none on PATH
    const char* url;
    // What the callback must be told, which is not the same as OpenURL's own return value.
    bool opened;
};
class LinkOutcomeTest : public ApplicationTest, public ::testing::WithParamInterface<OpenerCase> {};

TEST_P(LinkOutcomeTest, IsToldOnTheMainThread) {
    const OpenerCase& c = GetParam();
    Application::SetSpawnerForTest(nullptr);
    Application::SetHeadless(false);
    fs::path bin = tempDir() / "bin";
    fs::create_directories(bin);
    if (c.script) {
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\n" << c.script << "\n";
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    }
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The old PATH is left out, or an installed xdg-open would answer in the NoXdgOpen case. That
    // is why the script that sleeps names /bin/sleep in full.
    setenv("PATH", bin.string().c_str(), 1);  // only the stand-in (or nothing)
    const std::thread::id main = std::this_thread::get_id();
    // A list and not a flag, so that a second report for the same link would show up.
    std::vector<bool> told;
    bool onMain = true;
    Application::OpenURL(c.url, [&](bool opened) {
        told.push_back(opened);
        onMain = onMain && std::this_thread::get_id() == main;
    });
    setenv("PATH", oldPath.c_str(), 1);
    // Frames are stepped while waiting so that the engine can deliver the outcome on this thread.
    // An outcome already told skips the loop.
    for (int i = 0; i < 500 && told.empty(); ++i) {
        StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Two more frames give a wrongly repeated report the chance to arrive before the list is
    // compared.
    StepFrames(2);
    EXPECT_EQ(told, std::vector<bool>{c.opened});
    EXPECT_TRUE(onMain);
}

// BrowserFailed starts well and fails only after 0.1 s, so reporting success at the start would be
// caught. Refused has a script that would succeed, so a false there comes from the refusal and not
// from the opener.
INSTANTIATE_TEST_SUITE_P(
    Openers, LinkOutcomeTest,
    ::testing::Values(OpenerCase{"Opened", "exit 0", "https://example.org", true},
                      OpenerCase{"NoHandler", "exit 3", "https://example.org", false},
                      OpenerCase{"BrowserFailed", "/bin/sleep 0.1; exit 4", "appstream://x.y",
                                 false},
                      OpenerCase{"NoXdgOpen", nullptr, "https://example.org", false},
                      OpenerCase{"Refused", "exit 0", "file:///etc/passwd", false}),
    [](const ::testing::TestParamInfo<OpenerCase>& p) { return p.param.name; });

TEST_F(ApplicationTest, HeadlessWithoutAStarterOnlyLogs) {
    Application::SetSpawnerForTest(nullptr);
    LogCapture log;
    EXPECT_FALSE(Application::OpenURL("https://example.org"));
    EXPECT_TRUE(log.Contains("not opened"));
}

// The list has schemes that are not allowed, a bare path, something that looks like an option,
// incomplete links, and an http link spoilt by a line break. Each gets its own LogCapture, so one
// link's message cannot pass for another's.
TEST_F(ApplicationTest, OpenURLRefusesOtherSchemes) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "--help",
                            "http", "https:", "sms:123", "http://a\nb", ""}) {
        LogCapture log;
        EXPECT_FALSE(Application::OpenURL(url)) << url;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused")) << url;
    }
    // The refusal comes before the starter is called.
    EXPECT_TRUE(spawned.empty());
}

TEST_F(ApplicationTest, SystemLanguageFromLocaleVariablesWithOverride) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;  // the user's list of languages, as SDL reads it
        SystemLanguage expected;
    };
    // LC_ALL outranks LC_MESSAGES, which outranks LANG: with be_BY, ru_RU and uk_UA set in that
    // order the answer is Belarusian. In "xx:tlh:uk" two unknown entries are skipped and uk is
    // taken; "::" names no language, so the locale decides.
    const Case cases[] = {
        {"", "", "uk_UA.UTF-8", "", SystemLanguage::Ukrainian},
        {"", "ru_RU.UTF-8", "uk_UA.UTF-8", "", SystemLanguage::Russian},
        {"be_BY", "ru_RU.UTF-8", "uk_UA.UTF-8", "", SystemLanguage::Belarusian},
        {"", "", "en_US.UTF-8", "", SystemLanguage::English},
        {"", "", "C", "", SystemLanguage::Unknown},
        {"", "", "", "", SystemLanguage::Unknown},
        {"", "", "", "uk:ru", SystemLanguage::Ukrainian},  // only the preferred list
        // The list of languages comes before the locale (gettext's order), its first
        // known entry counts, and the C locale ignores it.
        {"", "", "en_US.UTF-8", "uk", SystemLanguage::Ukrainian},
        {"", "", "ru_RU.UTF-8", "uk:en", SystemLanguage::Ukrainian},
        {"ru_RU.UTF-8", "", "", "uk_UA:ru", SystemLanguage::Ukrainian},
        {"", "", "en_US.UTF-8", "xx:tlh:uk", SystemLanguage::Ukrainian},
        {"", "", "ru_RU.UTF-8", "::", SystemLanguage::Russian},
        {"", "", "ru_RU.UTF-8", "xx", SystemLanguage::Russian},
        {"C", "", "uk_UA.UTF-8", "uk", SystemLanguage::Unknown},
        {"", "", "POSIX", "uk", SystemLanguage::Unknown},
        {"", "", "zh_TW.UTF-8", "", SystemLanguage::ChineseTraditional},
    };
    // All four variables are set for every row, so nothing is carried over from the row before or
    // from the tester's own environment.
    for (const auto& c : cases) {
        setenv("LC_ALL", c.lcAll, 1);
        setenv("LC_MESSAGES", c.lcMessages, 1);
        setenv("LANG", c.lang, 1);
        setenv("LANGUAGE", c.language, 1);
        EXPECT_EQ(Application::systemLanguage(), c.expected)
            << c.lcAll << "|" << c.lcMessages << "|" << c.lang << "|" << c.language;
    }
    setenv("LANGUAGE", "", 1);
    // The override takes a language's name as well as a locale code. Once it is cleared the
    // environment counts again, and that still holds the table's last row, zh_TW.
    Application::SetSystemLanguageOverride("Ukrainian");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Ukrainian);
    Application::SetSystemLanguageOverride("ru_RU");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Russian);
    Application::SetSystemLanguageOverride("");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseTraditional);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
    unsetenv("LANGUAGE");
}

// The desktop's screensaver is held off exactly while the game asks the screen to stay on.
TEST_F(ApplicationTest, NeverSleepHoldsOffTheScreensaverUntilReleased) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();  // the dummy driver
    // SDL itself turns the screensaver off when video starts, so without this call the first
    // expectation would hold whatever Screen did.
    SDL_EnableScreenSaver();
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    Screen::SetSleepTimeout(SleepTimeout::SystemSetting);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    Screen::SetSleepTimeout(SleepTimeout::SystemSetting);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The second call repeats the same size and dpi and must raise nothing, so the count stays at 1.
TEST_F(ApplicationTest, ScreenResizeIsAnnounced) {
    int raised = 0;
    Subscription s = Screen::resized.Subscribe([&] { ++raised; });
    Screen::SetSize(800, 600, 160);
    Screen::SetSize(800, 600, 160);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::dpi(), 160.0f);
}

}  // namespace
}  // namespace engine::testing
