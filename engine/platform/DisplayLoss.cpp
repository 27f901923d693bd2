#include "engine/platform/DisplayLoss.h"

#include <dlfcn.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {

std::atomic<bool> g_reported{false};
const ProcessStateEntry kReset{"DisplayLoss", ProcessLayer::Engine, [] { g_reported = false; }};

std::vector<std::function<void()>>& FinalSaves() {
    static std::vector<std::function<void()>> saves;
    return saves;
}

std::string DisplayName() {
    const char* name = std::getenv("DISPLAY");
    return name && *name ? name : "the display";
}

// Xlib calls this when the connection is broken and exits when it returns: it does not.
int OnXIoError(void*) {
    DisplayLoss::End("the connection to the X server " + DisplayName() + " is broken");
}

}  // namespace

void DisplayLoss::Watch() {
    // A write to a server that has gone raises SIGPIPE, which would end the program before
    // Xlib reports the broken connection: with the signal ignored the write fails and the
    // handler below runs. A handler someone else set is left alone.
    struct sigaction current {};
    if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        signal(SIGPIPE, SIG_IGN);
    // SDL loaded libX11 for its x11 driver; the handler goes to that same copy.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11) return;
    using Handler = int (*)(void*);
    using SetHandler = Handler (*)(Handler);
    auto set = reinterpret_cast<SetHandler>(dlsym(x11, "XSetIOErrorHandler"));
    if (set) set(&OnXIoError);
    dlclose(x11);  // SDL keeps it loaded
}

void DisplayLoss::Report(std::string_view why) {
    if (g_reported.exchange(true)) return;
    Log::Error("DisplayLoss: the display is lost ({}); the program ends", why);
    Engine::RequestQuit();
}

void DisplayLoss::End(std::string_view why) {
    Log::Error("DisplayLoss: the display is lost ({}); the program ends now", why);
    for (const auto& save : FinalSaves()) save();
    std::fflush(stderr);
    std::_Exit(kExitStatus);
}

void DisplayLoss::AddFinalSave(std::function<void()> save) {
    FinalSaves().push_back(std::move(save));
}

bool DisplayLoss::reported() {
    return g_reported.load();
}

}  // namespace engine
