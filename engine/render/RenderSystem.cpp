/*
 * Draws a frame in a fixed order: cameras, then canvases, then a due screenshot, then the present.
 * The time each windowed present takes goes to `pacing_`, whose verdict MinFrameInterval returns.
 * Busy and WhyAwake test the same conditions, a pending screenshot or a copy still to smooth, and
 * must be changed together. RegisterLoaders is static and needs no backend instance.
 */
#include "engine/render/RenderSystem.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/DeferredFade.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScaledCopyCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMetadata.h"
#include "engine/render/TransitionShader.h"

namespace engine {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}

// `backend_` is a member and is destroyed after this body, so the renderer still exists while the
// caches let go of what they hold.
RenderSystem::~RenderSystem() {
    // Pooled render textures and kept copies belong to this backend's renderer.
    RenderTexture::ClearPool();
    DeferredFade::Clear();
    ScaledCopyCache::Clear();
}

void RenderSystem::RegisterLoaders() {
    static const std::vector<std::string> kPictures{".png", ".jpg", ".jpeg"};
    Resources::RegisterLoader<Texture>(kPictures,
                                       [](const std::filesystem::path& file, std::string_view) {
                                           return Texture::LoadFile(file);
                                       });
    Resources::RegisterLoader<Sprite>(
        kPictures, [](const std::filesystem::path& file, std::string_view path) {
            // Loads through Resources by resource path, so the picture comes from the Texture
            // loader above; `file` serves only to read the border. A texture that fails to load
            // gives a null sprite.
            auto texture = Resources::Load<Texture>(path);
            if (!texture) return std::shared_ptr<Sprite>();
            Rect whole{0, 0, static_cast<float>(texture->width()),
                       static_cast<float>(texture->height())};
            return Sprite::Create(texture, whole, {0.5f, 0.5f}, SpriteMetadata::ReadBorder(file));
        });
    TransitionShader::RegisterAll();
    Resources::RegisterLoader<Font>(
        {".ttf", ".otf"},
        [](const std::filesystem::path& file, std::string_view) { return Font::LoadFile(file); });
}

// Replaces an earlier request and clears its outcome, so Busy reports true again until the new
// picture is taken.
void RenderSystem::RequestScreenshot(std::filesystem::path file, int atFrame, bool quitAfter) {
    screenshotFile_ = std::move(file);
    screenshotFrame_ = atFrame;
    quitAfterScreenshot_ = quitAfter;
    screenshotTaken_ = false;
    screenshotOk_ = false;
}

namespace {
// Milliseconds since this process started (Linux; -1 elsewhere), to 10 ms.
double MsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Searches from the end because the name itself may contain a closing parenthesis.
    const size_t close = text.rfind(')');  // the name may hold spaces
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // The text after the name begins at field 3. Reading fields 3 to 21 leaves the stream at field
    // 22, the start time in clock ticks since boot.
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return -1;
    // Boot time includes suspended periods, as the start time does, so the two can be subtracted.
    // At 100 ticks a second, a start of 12345 is 123.45 s; with the clock at 124.00 s the result
    // is 550 ms.
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 -
            static_cast<double>(startTicks) / ticks) *
           1000.0;
}
}  // namespace

bool RenderSystem::Busy() const {
    return (screenshotFile_ && !screenshotTaken_) || ScaledCopyCache::SmoothingPending();
}

std::string RenderSystem::WhyAwake() const {
    if (screenshotFile_ && !screenshotTaken_) return "a screenshot to take";
    if (ScaledCopyCache::SmoothingPending()) return "a scaled copy to smooth";
    return {};
}

double RenderSystem::MinFrameInterval() const {
    // An off-screen backend has no display to keep pace with, so its frames are not held back;
    // Render records no timings for it either.
    if (backend_->isHeadless()) return 0;
    return pacing_.MinFrameInterval(backend_->refreshRate());
}

void RenderSystem::Render() {
    Graphics::ResetStats();
    ScaledCopyCache::BeginFrame();
    DeferredFade::BeginFrame();
    {
        Graphics::TargetScope screen(nullptr, {static_cast<float>(backend_->width()),
                                               static_cast<float>(backend_->height())});
        Graphics::Clear(Color::black());
        for (Camera* camera : Camera::SortedByDepth()) camera->Render();
        CanvasPass::Draw(nullptr);
    }
    // Compares with >= so that a request for a frame already past is met by the next render:
    // asking for frame 0 during frame 5 still works. It runs before Present because a window's
    // back buffer is not guaranteed to keep its contents afterwards.
    if (screenshotFile_ && !screenshotTaken_ && Time::frameCount() >= screenshotFrame_) {
        // Set before the outcome is known: a failed save is not tried again, does not keep Busy
        // true, and shows only in `screenshotOk_`.
        screenshotTaken_ = true;
        screenshotOk_ = backend_->SaveScreenshot(*screenshotFile_);
        if (quitAfterScreenshot_) Engine::RequestQuit();
    }
    // Times the Present call alone, without the drawing, on a clock that system time changes do
    // not move.
    const auto presentStart = std::chrono::steady_clock::now();
    backend_->Present();
    if (!backend_->isHeadless()) {
        const double hz = backend_->refreshRate();
        pacing_.Record(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - presentStart).count(),
            hz);
        // True once, at the 16th windowed present, when the pacing window is full for the first
        // time; the counter then runs past it, so the line is logged a single time.
        if (++presentsTimed_ == PresentPacing::kWindow)
            Log::Info("RenderSystem: presents {} for the display ({:.0f} Hz{})",
                      pacing_.presentsWait() ? "wait" : "do not wait",
                      hz > 0 ? hz : PresentPacing::kDefaultHz, hz > 0 ? "" : ", assumed");
    }
    if (!presented_ && !backend_->isHeadless())
        Log::Info("RenderSystem: first frame presented {:.0f} ms after the process started",
                  MsSinceProcessStart());
    presented_ = true;
}

}  // namespace engine
