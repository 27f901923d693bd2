/*
 * Keeps program-wide settings in one state object and forwards the work: quitting to Engine, links
 * and program starts to UrlOpener, the default data folder to XdgDirs. The stored spawner and
 * headless flag decide whether a link or a program start reaches a real process. A process state
 * reset restores defaults for everything but the headless flag and the data path. Nothing here
 * locks, so the state must not be changed from several threads at once.
 */
#include "engine/platform/Application.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/core/AsciiCase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/XdgDirs.h"

#ifndef GROVEKEEP_VERSION
#define GROVEKEEP_VERSION "0.0.0"
#endif

namespace engine {

namespace {

struct AppState {
    std::optional<SystemLanguage> languageOverride;
    Application::Spawner spawner;
    std::string version = GROVEKEEP_VERSION;
    std::string clipboard;  // the last text copied
    std::string persistentDataPath;
    bool headless = false;  // configuration of the run: kept by resets
};

// Built on the first call, so static initialisers can reach it whatever order they run in.
AppState& S() {
    static AppState state;
    return state;
}

ProcessStateEntry g_reset{"Application", ProcessLayer::Engine, [] {
                              // Assigning a fresh AppState wipes every field, so the two run
                              // settings are copied out first and put back; a new setting that
                              // must survive needs the same. The language override, the spawner
                              // and a version given to SetVersion end here.
                              bool headless = S().headless;
                              std::string dataPath = S().persistentDataPath;
                              S() = AppState{};
                              S().headless = headless;
                              S().persistentDataPath = dataPath;
                              Application::quitting.Clear();
                          }};

struct ShutdownRegistration {
    ShutdownRegistration() {
        Engine::AddShutdownHook("Application", [] { Application::quitting.Raise(); });
    }
} g_shutdown;

}  // namespace

void Application::Quit() {
    Engine::RequestQuit();
}

bool Application::CopyToClipboard(const std::string& text) {
    // Stored before SDL is asked, so clipboardForTest sees the text even when this returns false.
    S().clipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("clipboard: {}", SDL_GetError());
        return false;
    }
    return true;
}

const std::string& Application::clipboardForTest() {
    return S().clipboard;
}

bool Application::IsAllowedURL(std::string_view url) {
    return UrlOpener::IsAllowed(url);
}

bool Application::OpenURL(std::string_view url, UrlOpener::Done done) {
    return UrlOpener::Open(url, S().spawner, S().headless, std::move(done));
}

std::string Application::FindProgram(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) return {};
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    // With PATH=/usr/bin::/bin and the name git, this tries /usr/bin/git, passes over the empty
    // entry, then tries /bin/git; the first hit wins. An unset PATH gives an empty result.
    while (!dirs.empty()) {
        const size_t colon = dirs.find(':');
        std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
        if (dir.empty()) continue;  // an empty entry would mean the working folder: not trusted
        std::string candidate = std::string(dir) + "/" + std::string(name);
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

bool Application::StartProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    // The spawner comes before the headless check, so a test can see the argv in a headless run
    // too.
    if (S().spawner) return S().spawner(argv);
    if (S().headless) {
        Log::Info("Application.StartProgram (headless, not started): {}", argv[0]);
        return false;
    }
    return UrlOpener::SpawnDetached(argv);
}

void Application::SetSpawnerForTest(Spawner spawner) {
    S().spawner = std::move(spawner);
}

SystemLanguage Application::systemLanguage() {
    // An override may itself hold Unknown, which is returned without reading the environment.
    if (S().languageOverride) return *S().languageOverride;
    // The locale in force: LC_ALL, else LC_MESSAGES, else LANG (POSIX).
    const char* locale = nullptr;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // A variable set to an empty string counts as unset, so an empty LC_ALL falls through to
        // the next one.
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // The user's list of languages comes before the locale, as gettext reads it, except in
    // the C locale, where gettext shows untranslated texts and ignores the list.
    const std::string_view localeName = locale ? locale : "";
    const char* list = std::getenv("LANGUAGE");
    if (list && *list && localeName != "C" && localeName != "POSIX") {
        std::string_view entries = list;
        while (!entries.empty()) {
            const size_t colon = entries.find(':');
            const SystemLanguage language = ParseSystemLanguage(entries.substr(0, colon));
            // With LANGUAGE=xx:ru, xx parses to Unknown and is passed over, then ru gives Russian.
            // If no entry is known, the locale decides.
            if (language != SystemLanguage::Unknown) return language;
            entries =
                colon == std::string_view::npos ? std::string_view{} : entries.substr(colon + 1);
        }
    }
    return locale ? ParseSystemLanguage(locale) : SystemLanguage::Unknown;
}

void Application::SetSystemLanguageOverride(std::string_view name) {
    if (name.empty()) {
        S().languageOverride.reset();
        return;
    }
    SystemLanguage lang = ParseSystemLanguage(name);
    // The name Unknown is a valid choice and stays quiet; another name that does not parse warns,
    // but still overrides with Unknown.
    if (lang == SystemLanguage::Unknown && !EqualsIgnoringAsciiCase(name, "Unknown"))
        Log::Warning("--system-language '{}' is not a language; using Unknown", name);
    S().languageOverride = lang;
}

RuntimePlatform Application::platform() {
    return RuntimePlatform::LinuxPlayer;
}
std::string_view Application::platformName() {
    return "LinuxPlayer";
}
const std::string& Application::version() {
    return S().version;
}
void Application::SetVersion(std::string version) {
    S().version = std::move(version);
}
bool Application::isHeadless() {
    return S().headless;
}
void Application::SetHeadless(bool headless) {
    S().headless = headless;
}

std::string Application::persistentDataPath() {
    // An empty path means not set, so passing one to SetPersistentDataPath brings the default
    // back.
    if (!S().persistentDataPath.empty()) return S().persistentDataPath;
    return XdgDirs::DataHome().string();
}

void Application::SetPersistentDataPath(std::string path) {
    S().persistentDataPath = std::move(path);
}

}  // namespace engine
