/*
 * Turns a fatal signal into a report file and hands the reports of earlier runs to the log.
 * Configure stores the settings, starts the line ring and gives the calling thread a signal stack;
 * Install then copies the folder and header into plain global arrays, saves the old signal actions
 * and puts OnFatalSignal in place. From then on the handler works from those globals alone. Three
 * mutexes keep the configuration, the install and the dependency check apart; ConfiguredFolder and
 * JoinChecker lock one themselves, so callers must not already hold it.
 */
#include "engine/services/CrashReporter.h"

#if !defined(__EMSCRIPTEN__)  // wasm has no native stack to walk, nor signals to catch
#include <execinfo.h>
#endif
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/BackgroundThread.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Application.h"
#include "engine/platform/Product.h"
#include "engine/platform/XdgDirs.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kRingLines = 40;
constexpr int kLineBytes = 200;
constexpr int kKeptReported = 20;

// Filled under the log's lock; read by the handler, which takes no lock.
struct LineRing {
    // Lines are stored without a terminator; length says how much of a slot is valid. It fits an
    // unsigned char because kLineBytes is 200, so a limit above 255 needs a wider type.
    char text[kRingLines][kLineBytes];
    unsigned char length[kRingLines];
    std::atomic<unsigned> next{0};
};
LineRing g_ring;

// Install refuses a folder that does not fit here with its terminator, so the handler can use
// strlen on it.
char g_folder[1024];
char g_header[256];
size_t g_headerLength = 0;
// Entry i belongs to kFatalSignals[i]; UninstallHandlers relies on both arrays having the same
// order.
struct sigaction g_previous[std::size(kFatalSignals)];
std::atomic<bool> g_installed{false};
// Set by the first handler to run, so a second fault, on another thread or inside the handler,
// writes no second report.
std::atomic_flag g_reporting = ATOMIC_FLAG_INIT;
// Never freed: the handler may run during exit (an abort from a leak check), after the
// static destructors, on this stack.
char* g_altStack = nullptr;
size_t g_altStackSize = 0;

std::mutex g_checkerMutex;
// The running dependency check, joined before the next one and at exit.
BackgroundThread g_checker;

// The mutex is held during the join, so a `done` callback that needs this mutex would deadlock.
// Install does not take it and may be called from there.
void JoinChecker() {
    std::lock_guard lock(g_checkerMutex);
    g_checker.Join();
}

void UninstallHandlers();

// A reset is a new process: the handlers go until a start installs them again.
const ProcessStateEntry kReset{"CrashReporter", ProcessLayer::Engine, [] {
                                   // The check comes first: its callback may call Install, which
                                   // would put the handlers back after they were removed.
                                   JoinChecker();
                                   UninstallHandlers();
                               }};

std::mutex g_configMutex;
CrashReporterConfig g_config;
bool g_configured = false;

// Copies the line into its slot and only then advances next with release order, so the handler's
// acquire load counts finished lines. With next at 44 the line goes to slot 4, over the one
// written 40 lines earlier; text past 200 bytes is cut.
void KeepLine(LogLevel, std::string_view text) {
    const unsigned slot = g_ring.next.load(std::memory_order_relaxed) % kRingLines;
    const size_t n = std::min(text.size(), size_t(kLineBytes));
    std::memcpy(g_ring.text[slot], text.data(), n);
    g_ring.length[slot] = static_cast<unsigned char>(n);
    g_ring.next.fetch_add(1, std::memory_order_release);
}

// --- async-signal-safe helpers ---
void Put(int fd, const char* text, size_t n) {
    // write may take only part of the text, so the rest is tried again; an error ends it quietly,
    // as a handler has nowhere to report one.
    while (n > 0) {
        ssize_t w = write(fd, text, n);
        if (w <= 0) return;
        text += w;
        n -= size_t(w);
    }
}
void Put(int fd, const char* text) {
    Put(fd, text, strlen(text));
}
// Decimal digits of v into buf (at least 21 bytes); returns the text.
const char* Digits(unsigned long long v, char* buf) {
    // Filled from the end: 507 is stored as 7, 0, 5 moving left. The largest 64-bit value has 20
    // digits, which with the terminator makes 21 bytes. The result points into buf, so it must be
    // used before buf is filled again.
    char* p = buf + 20;
    *p = '\0';
    // The test comes last so that 0 still yields one digit.
    do {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v);
    return p;
}
const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV (invalid memory access)";
        case SIGBUS:
            return "SIGBUS (bus error)";
        case SIGFPE:
            return "SIGFPE (arithmetic error)";
        case SIGILL:
            return "SIGILL (illegal instruction)";
        case SIGABRT:
            return "SIGABRT (abort)";
    }
    return "signal";
}

void OnFatalSignal(int sig, siginfo_t*, void*) {
    if (!g_reporting.test_and_set()) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        // The longest folder is 1023 bytes and the file name adds at most 52 (7 + 20 + 1 + 20 +
        // 4), so 64 spare bytes are enough.
        char path[sizeof(g_folder) + 64];
        char num[21];
        size_t len = strlen(g_folder);
        std::memcpy(path, g_folder, len);
        auto append = [&](const char* s) {
            size_t n = strlen(s);
            if (len + n < sizeof(path)) {
                std::memcpy(path + len, s, n);
                len += n;
            }
        };
        append("/crash-");
        append(Digits((unsigned long long)now.tv_sec, num));
        append("-");
        append(Digits((unsigned long long)getpid(), num));
        append(".txt");
        path[len] = '\0';
        // O_EXCL keeps an existing report from being overwritten, and 0600 lets only the user read
        // it.
        int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            Put(fd, g_header, g_headerLength);
            Put(fd, "signal: ");
            Put(fd, Digits((unsigned long long)sig, num));
            Put(fd, " ");
            Put(fd, SignalName(sig));
            Put(fd, "\ntime: ");
            Put(fd, Digits((unsigned long long)now.tv_sec, num));
            Put(fd, "\n\nlast log lines:\n");
            const unsigned next = g_ring.next.load(std::memory_order_acquire);
            const unsigned count = std::min(next, unsigned(kRingLines));
            // Oldest line first. With next at 45, i runs from 5 to 44, so slots 5 to 39 come
            // before 0 to 4; with next at 3 only slots 0 to 2 are written.
            for (unsigned i = next - count; i != next; ++i) {
                const unsigned slot = i % kRingLines;
                Put(fd, "  ");
                Put(fd, g_ring.text[slot], g_ring.length[slot]);
                Put(fd, "\n");
            }
#if !defined(__EMSCRIPTEN__)
            Put(fd, "\nbacktrace:\n");
            void* frames[64];
            int n = backtrace(frames, 64);
            backtrace_symbols_fd(frames, n, fd);
#endif
            close(fd);
        }
    }
    // SA_RESETHAND put the default action back: the signal, pending until we return, ends
    // the process with its usual status (a fault re-raises itself on its instruction).
    raise(sig);
}

void UninstallHandlers() {
    // The exchange lets one caller restore the actions; a call without installed handlers does
    // nothing.
    if (!g_installed.exchange(false)) return;
    for (size_t i = 0; i < std::size(kFatalSignals); ++i)
        sigaction(kFatalSignals[i], &g_previous[i], nullptr);
}

fs::path ConfiguredFolder() {
    std::lock_guard lock(g_configMutex);
    return g_config.folder.empty() ? XdgDirs::StateHome() / "crashes" : g_config.folder;
}

// Moving a report out of the folder is what keeps the next start from logging it again. If the
// move fails, the log names the old place and the report stays new.
void LogEarlierReports() {
    const fs::path reported = CrashReporter::folder() / "reported";
    for (const fs::path& report : CrashReporter::NewReports()) {
        std::error_code ec;
        fs::create_directories(reported, ec);
        fs::path kept = reported / report.filename();
        fs::rename(report, kept, ec);
        Log::Warning("### CrashReporter: an earlier run crashed; its report is '{}'",
                     (ec ? report : kept).string());
    }
    std::error_code ec;
    std::vector<fs::path> old;
    for (const auto& e : fs::directory_iterator(reported, ec))
        if (e.is_regular_file()) old.push_back(e.path());
    std::sort(old.begin(), old.end());
    // Names start with the Unix time, so sorted order is oldest first while the times have equally
    // many digits. With 23 files, indexes 0 to 2 go. The sum avoids size() - 20, which would wrap
    // around for fewer than 20 files.
    for (size_t i = 0; i + kKeptReported < old.size(); ++i) fs::remove(old[i], ec);
}

}  // namespace

void CrashReporter::Configure(CrashReporterConfig config) {
    {
        std::lock_guard lock(g_configMutex);
        g_config = std::move(config);
        g_configured = true;
    }
    Log::SetLineObserver(&KeepLine);
    // The handler's own stack, for this (the main) thread: an overflow is reported too.
    if (!g_altStack) {
        g_altStackSize = std::max<size_t>(SIGSTKSZ, 64 * 1024);
        g_altStack = new char[g_altStackSize];
        stack_t ss{};
        ss.ss_sp = g_altStack;
        ss.ss_size = g_altStackSize;
        sigaltstack(&ss, nullptr);
    }
}

fs::path CrashReporter::folder() {
    return ConfiguredFolder();
}

void CrashReporter::CheckDependencies(std::function<void(DependencyStatus)> done) {
    // Must come before the guard below, since JoinChecker locks the same non-recursive mutex.
    JoinChecker();
    std::lock_guard lock(g_checkerMutex);
    g_checker.Start([done = std::move(done)] {
        std::error_code ec;
        fs::create_directories(ConfiguredFolder(), ec);
        // The answer rests on the folder being there, not on the result of creating it.
        const bool ok = fs::is_directory(ConfiguredFolder(), ec);
        if (done) done(ok ? DependencyStatus::Available : DependencyStatus::UnavailableFolder);
    });
}

bool CrashReporter::Install() {
    static std::mutex installMutex;
    std::lock_guard lock(installMutex);
    // A second pass would save our own handler as the previous action, and Uninstall could then no
    // longer bring the old one back.
    if (g_installed) return true;
    CrashReporterConfig config;
    {
        std::lock_guard configLock(g_configMutex);
        config = g_config;
        if (!g_configured) Log::SetLineObserver(&KeepLine);
    }
    // Called after the block above has released g_configMutex, which ConfiguredFolder locks again.
    const std::string dir = ConfiguredFolder().string();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (dir.size() >= sizeof(g_folder)) {
        Log::Error("### CrashReporter: the reports folder path is too long: '{}'", dir);
        return false;
    }
    std::memcpy(g_folder, dir.c_str(), dir.size() + 1);
    const std::string version = config.version.empty() ? Application::version() : config.version;
    const std::string product = config.product.empty() ? Product::identity().name : config.product;
    const std::string header = product + " crash report\nversion: " + version + "\n";
    // A long header is cut at 256 bytes and has no terminator, so the handler writes it by length.
    g_headerLength = std::min(header.size(), sizeof(g_header));
    std::memcpy(g_header, header.data(), g_headerLength);
#if !defined(__EMSCRIPTEN__)
    // backtrace() loads its unwinder on first use; do that now, not in the handler.
    void* warm[1];
    backtrace(warm, 1);
#endif
    struct sigaction action {};
    action.sa_sigaction = &OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kFatalSignals); ++i)
        sigaction(kFatalSignals[i], &action, &g_previous[i]);
    // Uninstalling leaves this flag as it was, so a new install has to allow a report again.
    g_reporting.clear();
    g_installed = true;
    Log::Info("### CrashReporter: reports go to '{}'", dir);
    LogEarlierReports();
    return true;
}

bool CrashReporter::installed() {
    return g_installed;
}

void CrashReporter::Uninstall() {
    UninstallHandlers();
}

std::vector<fs::path> CrashReporter::NewReports() {
    std::vector<fs::path> reports;
    std::error_code ec;
    // Not recursive, so reports already moved to the subfolder are not listed. A folder that
    // cannot be opened gives an empty list.
    for (const auto& e : fs::directory_iterator(ConfiguredFolder(), ec)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file() && name.starts_with("crash-") && name.ends_with(".txt"))
            reports.push_back(e.path());
    }
    std::sort(reports.begin(), reports.end());
    return reports;
}

void CrashReporter::WaitForCheck() {
    JoinChecker();
}

}  // namespace engine
