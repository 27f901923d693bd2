#include "engine/platform/Application.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/XdgDirs.h"

#ifndef GROVEKEEP_VERSION
#define GROVEKEEP_VERSION "0.0.0"
#endif

extern char** environ;

namespace engine {

namespace {

struct AppState {
    std::optional<SystemLanguage> languageOverride;
    Application::Spawner spawner;
    std::string version = GROVEKEEP_VERSION;
    std::string persistentDataPath;
    bool headless = false;  // configuration of the run: kept by resets
};

AppState& S() {
    static AppState state;
    return state;
}

ProcessStateEntry g_reset{"Application", ProcessLayer::Engine, [] {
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

bool SpawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        Log::Error("Application.OpenURL: cannot start {}: {}", argv[0], std::strerror(rc));
        return false;
    }
    // Reap the opener when it ends so that it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

std::string_view Scheme(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string_view scheme = url.substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return {};
    for (char c : scheme)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return {};
    return scheme;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

void Application::Quit() {
    Engine::RequestQuit();
}

bool Application::IsAllowedURL(std::string_view url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    std::string_view scheme = Scheme(url);
    for (std::string_view allowed : {"http", "https", "mailto", "market"})
        if (EqualsNoCase(scheme, allowed)) return url.size() > scheme.size() + 1;
    return false;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsAllowedURL(url)) {
        Log::Error(
            "Application.OpenURL: refused '{}' (only http, https, mailto and market links open)",
            url);
        return false;
    }
    std::vector<std::string> argv{"xdg-open", std::string(url)};
    if (S().spawner) return S().spawner(argv);
    if (S().headless) {
        Log::Info("Application.OpenURL (headless, not opened): {}", url);
        return false;
    }
    Log::Info("Application.OpenURL: {}", url);
    return SpawnDetached(argv);
}

void Application::SetSpawnerForTest(Spawner spawner) {
    S().spawner = std::move(spawner);
}

SystemLanguage Application::systemLanguage() {
    if (S().languageOverride) return *S().languageOverride;
    // LC_ALL and LC_MESSAGES override the user's languages (POSIX), and SDL's reading of
    // the environment on Linux skips them: they are asked first.
    for (const char* var : {"LC_ALL", "LC_MESSAGES"}) {
        const char* value = std::getenv(var);
        if (value && *value) return ParseSystemLanguage(value);
    }
    // The platform's preferred languages, most preferred first (LANG, then LANGUAGE on Linux).
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::optional<SystemLanguage> first;
        for (const SDL_Locale* l = locales; l->language && !first; ++l) {
            std::string tag = l->language;
            if (l->country) tag += std::string("_") + l->country;
            first = ParseSystemLanguage(tag);
        }
        SDL_free(locales);
        if (first) return *first;
    }
    const char* lang = std::getenv("LANG");
    return lang && *lang ? ParseSystemLanguage(lang) : SystemLanguage::Unknown;
}

void Application::SetSystemLanguageOverride(std::string_view name) {
    if (name.empty()) {
        S().languageOverride.reset();
        return;
    }
    SystemLanguage lang = ParseSystemLanguage(name);
    if (lang == SystemLanguage::Unknown && !EqualsNoCase(name, "Unknown"))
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
    if (!S().persistentDataPath.empty()) return S().persistentDataPath;
    return XdgDirs::DataHome().string();
}

void Application::SetPersistentDataPath(std::string path) {
    S().persistentDataPath = std::move(path);
}

}  // namespace engine
