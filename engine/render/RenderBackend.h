#pragma once
// The surface the game draws on: a desktop window or, headless, an off-screen surface.
// Both use an SDL renderer, so every drawing path is the same in tests and on screen.
// World units are screen pixels with y up; the flip to SDL's y-down rows happens in
// Graphics only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

// What the active renderer can do; shaders check it in isSupported().
struct RenderCaps {
    bool renderTargets = false;  // SDL target textures (render textures, Blit)
    bool geometry = false;       // SDL_RenderGeometry (meshes, rotated quads)
    bool accelerated = false;    // a GPU renderer rather than SDL's software one
    bool vsync = false;          // presenting waits for the display
    std::string rendererName;
};

struct WindowOptions {
    std::string title;  // empty: the product's name
    int width = 1280;   // window size in points when windowed
    int height = 720;
    bool fullscreen = false;  // desktop fullscreen at the display's size
    int minWidth = 0;         // the smallest size the window may be made, points (0: any)
    int minHeight = 0;
    bool vsync = true;
    std::filesystem::path iconFile;  // PNG the desktop shows for the window; empty: none
};

class RenderBackend {
public:
    // Opens a resizable, high-DPI aware window with an accelerated renderer (vsync), falling
    // back to SDL's software renderer. Returns nullptr (after an error log) when no window
    // can be opened. The new backend becomes the current one.
    static std::unique_ptr<RenderBackend> CreateWindow(const WindowOptions& options);
    // Draws into an off-screen surface of width x height pixels with SDL's software
    // renderer; needs no display. The new backend becomes the current one.
    static std::unique_ptr<RenderBackend> CreateHeadless(int width = 1920, int height = 1080);
    // The backend everything draws with, or nullptr when none exists.
    static RenderBackend* Current();
    // Changes every time a backend is created; textures upload again when it changed.
    static std::uint64_t generation();

    virtual ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    const RenderCaps& caps() const { return caps_; }
    virtual bool isHeadless() const = 0;
    // Drawable size in pixels (a high-DPI window has more pixels than points).
    int width() const { return width_; }
    int height() const { return height_; }
    float dpi() const { return dpi_; }
    // Factor from window points (mouse coordinates) to drawable pixels.
    float pointsToPixels() const { return pointsToPixels_; }
    // The SDL pixel format pictures are uploaded in (the target's, so copies convert
    // nothing); SDL_PIXELFORMAT_UNKNOWN lets SDL choose (GPU renderers).
    std::uint32_t textureFormat() const { return textureFormat_; }

    // Frames per second of the display shown on; 0 when unknown (headless).
    virtual double refreshRate() const { return 0; }
    // Reacts to a window event (size changes); returns true when the drawable size changed.
    virtual bool HandleEvent(const SDL_Event& event);
    // Shows the finished frame (a window flips; headless keeps the surface as is).
    virtual void Present() = 0;
    // Desktop fullscreen on or off; true when the backend is now in the asked state (a
    // headless backend only remembers it).
    virtual bool SetFullscreen(bool on) {
        fullscreen_ = on;
        return true;
    }
    bool fullscreen() const { return fullscreen_; }
    // Reads the screen's pixels as RGBA bytes, rows from the top. Call before Present().
    bool ReadScreen(std::vector<std::uint8_t>& rgba, int& width, int& height) const;
    // Writes the screen as a PNG; false (after an error log) when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file) const;

protected:
    RenderBackend();
    void Adopt(SDL_Renderer* renderer, int width, int height, float dpi, float pointsToPixels);
    void SetDrawableSize(int width, int height, float pointsToPixels);
    // Destroys the renderer (and with it every texture it made); safe to call twice.
    void ReleaseRenderer();

private:
    void PublishScreen() const;

    SDL_Renderer* renderer_ = nullptr;
    RenderCaps caps_;
    int width_ = 0;
    int height_ = 0;
    float dpi_ = 96;
    float pointsToPixels_ = 1;
    std::uint32_t textureFormat_ = 0;

protected:
    bool fullscreen_ = false;
};

}  // namespace engine
