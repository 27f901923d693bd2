#pragma once
#include <memory>

#include "engine/render/RenderBackend.h"

struct SDL_Window;

namespace engine {

// A resizable, high-DPI aware desktop window; accelerated renderer with vsync when the
// system has one, SDL's software renderer otherwise.
class WindowBackend : public RenderBackend {
public:
    // nullptr (after an error log) when SDL video or the window cannot be opened.
    static std::unique_ptr<WindowBackend> Open(const WindowOptions& options);
    ~WindowBackend() override;

    bool isHeadless() const override { return false; }
    bool HandleEvent(const SDL_Event& event) override;
    double refreshRate() const override;
    void Present() override;
    // Desktop fullscreen at the display's size (sized to the desktop first: without a window
    // manager SDL would keep the window's own size and show only its corner of the screen).
    bool SetFullscreen(bool on) override;
    SDL_Window* window() const { return window_; }

private:
    WindowBackend() = default;
    void RefreshSize();

    SDL_Window* window_ = nullptr;
    bool startedVideo_ = false;  // this backend started SDL's video and stops it
};

}  // namespace engine
