/*
 * Checks a link's characters and scheme, then hands it to xdg-open as a detached child process.
 * Open decides between refusal, the given spawner, a headless log and a real start; SpawnDetached
 * does the start for any argv.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/AsciiCase.h"
#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

// Returns the part before the first colon, or an empty view unless it starts with a letter and
// continues with letters, digits, '+', '-' or '.'. An empty view matches none of the allowed
// schemes.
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

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    std::string_view scheme = Scheme(url);
    // Something has to follow the colon: "http:" has 5 characters, not more than 4 + 1, and is
    // refused.
    for (std::string_view allowed : {"http", "https", "mailto", "market"})
        if (EqualsIgnoringAsciiCase(scheme, allowed)) return url.size() > scheme.size() + 1;
    return false;
}

bool UrlOpener::Open(std::string_view url, const Spawner& spawner, bool headless) {
    if (!IsAllowed(url)) {
        Log::Error(
            "Application.OpenURL: refused '{}' (only http, https, mailto and market links open)",
            url);
        return false;
    }
    std::vector<std::string> argv{"xdg-open", std::string(url)};
    // The spawner is asked before the headless check but after the link check, so tests see only
    // links that would be opened.
    if (spawner) return spawner(argv);
    if (headless) {
        Log::Info("Application.OpenURL (headless, not opened): {}", url);
        return false;
    }
    Log::Info("Application.OpenURL: {}", url);
    return UrlOpener::SpawnDetached(argv);
}

// Needs at least one element in argv. True means the process started, not that it succeeded.
bool UrlOpener::SpawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // The pointers borrow the strings in argv, which outlive the spawn call; the null added after
    // them marks the end of the list.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    // posix_spawnp returns the error code itself, so strerror takes rc and not errno.
    if (rc != 0) {
        Log::Error("cannot start {}: {}", argv[0], std::strerror(rc));
        return false;
    }
    // Reap the opener when it ends so that it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, so it is repeated on EINTR; any other result ends the
        // thread.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine
