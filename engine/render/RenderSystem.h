#pragma once
// The frame's render step (6): the screen is cleared, enabled cameras render by depth,
// overlay canvases draw on top, a requested screenshot is taken and the frame is
// presented. Owns the backend. (Layout and input are systems of their own: ui/ and input/.)

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/EngineSystem.h"
#include "engine/core/SystemOrder.h"
#include "engine/render/PresentPacing.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;

    // Registers the Resources loaders for Texture, Sprite and Font and the built-in page
    // transition shaders (idempotent).
    static void RegisterLoaders();

    RenderBackend& backend() const { return *backend_; }
    // Writes the screen to `file` as a PNG at the end of the Render step of frame
    // `atFrame` (Time::frameCount()); with quitAfter the run then ends.
    void RequestScreenshot(std::filesystem::path file, int atFrame, bool quitAfter);
    bool screenshotTaken() const { return screenshotTaken_; }
    bool screenshotSucceeded() const { return screenshotOk_; }

    void Render() override;
    // A screenshot still to take keeps frames coming.
    bool Busy() const override;
    std::string WhyAwake() const override;
    // One display refresh unless presents are measured to wait for it (PresentPacing).
    double MinFrameInterval() const override;
    const PresentPacing& pacing() const { return pacing_; }
    int order() const override { return static_cast<int>(SystemOrder::Render); }

private:
    std::unique_ptr<RenderBackend> backend_;
    std::optional<std::filesystem::path> screenshotFile_;
    int screenshotFrame_ = 0;
    bool quitAfterScreenshot_ = false;
    bool screenshotTaken_ = false;
    bool screenshotOk_ = false;
    bool presented_ = false;
    PresentPacing pacing_;
    std::size_t presentsTimed_ = 0;
};

}  // namespace engine
