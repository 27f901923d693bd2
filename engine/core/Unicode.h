#pragma once
// Unicode normal form C, the one spelling of a text that differs only in how its accents
// and marks are composed (a name typed on one system, a file named on another).

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Unicode {
public:
    // `text` in normal form C; nullopt when it is not valid UTF-8 (the caller decides).
    static std::optional<std::string> Nfc(std::string_view text);
};

}  // namespace engine
