#pragma once
#include <memory>

#include "engine/render/RenderBackend.h"

struct SDL_Surface;

namespace engine {

// SDL's software renderer drawing into an RGBA surface in memory: no display needed.
class HeadlessBackend : public RenderBackend {
public:
    // nullptr (after an error log) when the surface or renderer cannot be made.
    static std::unique_ptr<HeadlessBackend> Open(int width, int height);
    ~HeadlessBackend() override;

    bool isHeadless() const override { return true; }
    void Present() override;

private:
    HeadlessBackend() = default;
    SDL_Surface* surface_ = nullptr;
};

}  // namespace engine
