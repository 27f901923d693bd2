#pragma once
// SdlThreadState: held for the life of a thread that SDL did not create and that calls
// SDL (or SDL_image). SDL keeps per-thread state (the error text of a failed load) that
// only its own threads free; this frees it when the thread ends.
//
//   std::thread([] { SdlThreadState sdl; IMG_Load(...); });
#include <SDL_thread.h>

namespace engine {

struct SdlThreadState {
    SdlThreadState() = default;
    SdlThreadState(const SdlThreadState&) = delete;
    SdlThreadState& operator=(const SdlThreadState&) = delete;
    ~SdlThreadState() { SDL_TLSCleanup(); }
};

}  // namespace engine
