#pragma once
// Application: the running program — quitting, opening links, the system language, the
// platform, the version and whether it runs headless.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

class Application {
public:
    // Starts a program; argv[0] is the program. True when it was started.
    using Spawner = UrlOpener::Spawner;

    // Ends the run loop after this frame.
    static void Quit();
    // Opens an http, https, mailto, market or appstream link with xdg-open (posix_spawn, the
    // link as one argument, never a shell). Any other scheme, or a control character in the
    // link, is refused with an error log. Headless runs log the link and open nothing. True
    // when the opener was started; `done`, when given, hears later on the main thread whether
    // the link was opened (UrlOpener::Open).
    static bool OpenURL(std::string_view url, UrlOpener::Done done = {});
    // Puts `text` on the desktop's clipboard (only where a window's video is up). True when
    // it is there; tests read it back with clipboardForTest.
    static bool CopyToClipboard(const std::string& text);
    static const std::string& clipboardForTest();
    // Replaces the program starter (tests check its argv); nullptr restores posix_spawn.
    static void SetSpawnerForTest(Spawner spawner);
    // The scheme is one of http, https, mailto, market, appstream.
    static bool IsAllowedURL(std::string_view url);
    // The full path of the program `name` on PATH (a plain name, no slash), or "" when no
    // executable of that name is installed.
    static std::string FindProgram(std::string_view name);
    // Starts argv[0] (found on PATH) detached, through the test spawner when one is set.
    // Headless runs log and start nothing. True when it was started.
    static bool StartProgram(const std::vector<std::string>& argv);

    // The first known language of LANGUAGE (a colon-separated list, ignored in the C
    // locale), else the locale: LC_ALL, else LC_MESSAGES, else LANG (first non-empty);
    // unless overridden.
    static SystemLanguage systemLanguage();
    // A locale or language name ("uk_UA.UTF-8", "Ukrainian"); empty clears the override.
    static void SetSystemLanguageOverride(std::string_view name);

    static RuntimePlatform platform();
    static std::string_view platformName();  // "LinuxPlayer"
    // The program's version ("0.1.0"); tests may set another.
    static const std::string& version();
    static void SetVersion(std::string version);
    static bool isHeadless();
    static void SetHeadless(bool headless);
    // Folder for files the game writes besides prefs (XdgDirs::DataHome(): the product's
    // folder under $XDG_DATA_HOME, else ~/.local/share), unless set.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // Raised by Engine::Shutdown at a normal exit.
    static inline Event<> quitting;
};

}  // namespace engine
