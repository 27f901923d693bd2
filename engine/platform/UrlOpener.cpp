/*
 * Checks a link, hands it to xdg-open as a child process and reports the outcome. Open filters
 * through IsAllowed, then takes one of three ways: the given spawner, a log line in headless runs,
 * or SpawnDetached. There a detached thread waits for the child, and results go back to the main
 * thread through MainThread::Post.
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
#include "engine/core/MainThread.h"

extern char** environ;

namespace engine {

namespace {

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
    // Without the cast, bytes from 0x80 up, as in UTF-8 text, would be negative where char is
    // signed and be refused as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    std::string_view scheme = Scheme(url);
    // Something must follow the colon: "mailto:" has 7 characters, not more than 6 + 1, and is
    // refused. A malformed scheme comes back empty and matches no entry.
    for (std::string_view allowed : {"http", "https", "mailto", "market", "appstream"})
        if (EqualsIgnoringAsciiCase(scheme, allowed)) return url.size() > scheme.size() + 1;
    return false;
}

namespace {
void Tell(const UrlOpener::Done& done, bool opened) {
    if (done) MainThread::Post([done, opened] { done(opened); });
}
}  // namespace

bool UrlOpener::Open(std::string_view url, const Spawner& spawner, bool headless, Done done) {
    if (!IsAllowed(url)) {
        Log::Error(
            "Application.OpenURL: refused '{}' (only http, https, mailto, market and appstream "
            "links open)",
            url);
        Tell(done, false);
        return false;
    }
    std::vector<std::string> argv{"xdg-open", std::string(url)};
    if (spawner) {
        const bool started = spawner(argv);
        Tell(done, started);
        return started;
    }
    if (headless) {
        Log::Info("Application.OpenURL (headless, not opened): {}", url);
        Tell(done, false);
        return false;
    }
    Log::Info("Application.OpenURL: {}", url);
    // The url is only a view and may be gone when the callback runs, so the text is copied.
    std::string link(url);
    return UrlOpener::SpawnDetached(argv, [done, link](bool opened) {
        if (!opened) Log::Warning("Application.OpenURL: xdg-open could not open {}", link);
        if (done) done(opened);
    });
}

bool UrlOpener::SpawnDetached(const std::vector<std::string>& argv, Done ended) {
    // The pointers borrow argv's strings, so they hold only while argv does. argv must not be
    // empty, since args[0] names the program.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    // posix_spawnp returns the error number itself, so errno is not read here.
    if (rc != 0) {
        Log::Error("cannot start {}: {}", argv[0], std::strerror(rc));
        if (ended) Tell(ended, false);
        return false;
    }
    // Reap the opener when it ends so that it leaves no zombie behind, and tell how it ended.
    // What `ended` holds is moved, not copied, on the reaping thread.
    std::thread([pid, ended = std::move(ended)]() mutable {
        int status = 0;
        pid_t r = 0;
        while ((r = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
        }
        // A failed wait, death by a signal and a status other than 0 all count as false.
        const bool ok = r == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended) MainThread::Post([ended = std::move(ended), ok] { ended(ok); });
    }).detach();
    return true;
}

}  // namespace engine
