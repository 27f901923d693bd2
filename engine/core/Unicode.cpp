/*
 * Composes UTF-8 text through utf8proc and copies the result into a std::string; a negative length
 * means failure and gives nullopt.
 */
#include "engine/core/Unicode.h"

#include <utf8proc.h>

#include <cstdlib>

namespace engine {

std::optional<std::string> Unicode::Nfc(std::string_view text) {
    utf8proc_uint8_t* composed = nullptr;
    const utf8proc_ssize_t n =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                     static_cast<utf8proc_ssize_t>(text.size()), &composed,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    std::optional<std::string> out;
    if (n >= 0 && composed)
        out.emplace(reinterpret_cast<const char*>(composed), static_cast<size_t>(n));
    // utf8proc allocates the buffer with malloc; freeing null after a failure does nothing.
    std::free(composed);
    return out;
}

}  // namespace engine
