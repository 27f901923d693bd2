#include "engine/render/WindowBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DisplayLoss.h"
#include "engine/platform/Product.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {
constexpr float kDefaultDpi = 96;

// Whether the machine has a GPU the display can render with: a DRM render node the
// process may open. Without one SDL's GL renderer runs on a software GL stack (tens of
// MiB of code and a thread per core) that draws no faster than SDL's own renderer.
bool HasGpu() {
    for (int node = 128; node < 136; ++node) {
        const std::string path = "/dev/dri/renderD" + std::to_string(node);
        if (access(path.c_str(), R_OK | W_OK) == 0) return true;
    }
    return false;
}

// The renderer to make: what SDL_RENDER_DRIVER asks for, else "software" without a GPU,
// else SDL's first accelerated one (empty).
std::string ChosenDriver() {
    if (const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER); hint && *hint) return hint;
    return HasGpu() ? std::string() : std::string("software");
}

float DisplayDpi(SDL_Window* window) {
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 1)
        return ddpi;
    return kDefaultDpi;
}
bool DriverChosen() {
    const char* env = std::getenv("SDL_VIDEODRIVER");
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (env && *env) || (hint && *hint);
}

// An X server or a Wayland compositor this process could reach.
bool DisplayConfigured() {
    const char* x = std::getenv("DISPLAY");
    if (x && *x) return true;
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && *runtime &&
           std::filesystem::exists(std::filesystem::path(runtime) / "wayland-0", ec);
}

// What the desktop knows the window by, set before SDL's video starts (SDL reads it then):
// the window's class is the product's id, so the desktop matches it to the installed entry
// of that name; the user's own setting of either variable stands.
void NameTheWindowForTheDesktop() {
    const ProductIdentity& product = Product::identity();
    setenv("SDL_VIDEO_X11_WMCLASS", product.appId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", product.appId.c_str(), 0);
    SDL_SetHintWithPriority(SDL_HINT_APP_NAME, product.name.c_str(), SDL_HINT_DEFAULT);
    // SDL keeps the screen from blanking from the start unless told otherwise; the game asks
    // for that itself where it must (Screen::SetSleepTimeout).
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_ALLOW_SCREENSAVER,
                            Screen::sleepTimeout() == SleepTimeout::NeverSleep ? "0" : "1",
                            SDL_HINT_DEFAULT);
}

void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    if (file.empty()) return;
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        Log::Warning("WindowBackend: no window icon '{}': {}", file.string(), IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::Open(const WindowOptions& options) {
    const bool startedVideo = !SDL_WasInit(SDL_INIT_VIDEO);
    // Without a display SDL falls back to its off-screen driver: a window nobody sees.
    if (startedVideo && !DriverChosen() && !DisplayConfigured()) {
        Log::Error("WindowBackend: no display reachable (neither DISPLAY nor a Wayland socket)");
        return nullptr;
    }
    if (startedVideo) NameTheWindowForTheDesktop();
    if (startedVideo && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("WindowBackend: SDL video cannot start: {}", SDL_GetError());
        return nullptr;
    }
    const char* videoDriver = SDL_GetCurrentVideoDriver();
    if (startedVideo && !DriverChosen() && videoDriver &&
        (std::strcmp(videoDriver, "offscreen") == 0 || std::strcmp(videoDriver, "dummy") == 0)) {
        Log::Error("WindowBackend: no display reachable (SDL could only start its '{}' driver)",
                   videoDriver);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The window is made for the renderer it gets: SDL would destroy and make again a
    // window without GL for a GL renderer.
    const std::string driver = ChosenDriver();
    const bool software = driver == "software";
    // SDL would show a software window's pixels through a GL texture (the software GL stack
    // again); XShm or the compositor's shared memory is the cheap way.
    if (software) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (driver.empty() || driver.rfind("opengl", 0) == 0) flags |= SDL_WINDOW_OPENGL;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const std::string title = options.title.empty() ? Product::identity().name : options.title;
    int width = options.width, height = options.height;
    // Fullscreen from the start: the window is as big as the desktop, which is what a desktop
    // without a window manager shows of it.
    SDL_DisplayMode desktop{};
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 &&
        desktop.h > 0) {
        width = desktop.w;
        height = desktop.h;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        Log::Error("WindowBackend: cannot open a {}x{} window: {}", options.width, options.height,
                   SDL_GetError());
        if (startedVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Xlib would end the program at once, nothing saved, when the X server goes away.
    if (videoDriver && std::strcmp(videoDriver, "x11") == 0) DisplayLoss::Watch();
    SetIcon(window, options.iconFile);
    if (options.minWidth > 0 || options.minHeight > 0)
        SDL_SetWindowMinimumSize(window, std::max(1, options.minWidth),
                                 std::max(1, options.minHeight));
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = nullptr;
    if (!software) {
        Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (options.vsync) accelerated |= SDL_RENDERER_PRESENTVSYNC;
        renderer = SDL_CreateRenderer(window, -1, accelerated);
        if (!renderer)
            Log::Warning("WindowBackend: no accelerated renderer ({}); using the software one",
                         SDL_GetError());
    }
    if (!renderer) {
        // SDL's software renderer batches draws to replay them at the next flush; in a window
        // that replay cost a big screen's page turn about a third of its frame (measured with
        // and without at 2560x1440), for nothing: each draw is done where it is asked for.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "0");
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        Log::Error("WindowBackend: no renderer at all: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        if (startedVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    backend->window_ = window;
    backend->fullscreen_ = options.fullscreen;
    backend->startedVideo_ = startedVideo;
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    backend->Adopt(renderer, pw, ph, DisplayDpi(window),
                   ww > 0 ? static_cast<float>(pw) / ww : 1.f);
    Log::Info("WindowBackend: {} renderer, {}x{} pixels", backend->caps().rendererName, pw, ph);
    return backend;
}

WindowBackend::~WindowBackend() {
    ReleaseRenderer();
    if (window_) SDL_DestroyWindow(window_);
    if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowBackend::SetFullscreen(bool on) {
    if (!window_) return false;
    if (on) {
        SDL_DisplayMode desktop{};
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
        if (SDL_GetDesktopDisplayMode(display, &desktop) == 0 && desktop.w > 0 && desktop.h > 0)
            SDL_SetWindowSize(window_, desktop.w, desktop.h);
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("WindowBackend: fullscreen {} refused: {}", on ? "on" : "off", SDL_GetError());
        return false;
    }
    fullscreen_ = on;
    RefreshSize();
    Log::Info("WindowBackend: fullscreen {}", on ? "on" : "off");
    return true;
}

void WindowBackend::RefreshSize() {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer(), &pw, &ph);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SetDrawableSize(pw, ph, ww > 0 ? static_cast<float>(pw) / ww : 1.f);
}

bool WindowBackend::HandleEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_))
        return false;
    if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED &&
        event.window.event != SDL_WINDOWEVENT_RESIZED)
        return false;
    int oldW = width(), oldH = height();
    RefreshSize();
    return width() != oldW || height() != oldH;
}

double WindowBackend::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 0;
}

void WindowBackend::Present() {
    SDL_RenderPresent(renderer());
}

}  // namespace engine
