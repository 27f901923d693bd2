#pragma once
// Shared by the fuzz targets: a quiet console (the targets log a lot of refusals) and a
// check that ends the run as a finding, saving the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace grovekeep::fuzz {

// Call once per input; cheap after the first.
inline void QuietLog() {
    static const bool once = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)once;
}

// A broken promise of the code under test: reported, then abort() makes libFuzzer keep the input.
inline void Expect(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace grovekeep::fuzz
