#pragma once
// DependencyStatus: the answer of a service client's dependency check.
#include <string_view>

namespace engine {

enum class DependencyStatus {
    Available,            // the client can be used
    UnavailableDisabled,  // the client was configured without a place to write
    UnavailableFolder,    // its folder cannot be made
};

// "Available", "UnavailableDisabled", "UnavailableFolder".
std::string_view ToString(DependencyStatus status);

}  // namespace engine
