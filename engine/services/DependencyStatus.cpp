/*
 * Maps a status to its enumerator's name as a view of a string literal; a value outside the enum
 * gives "Unknown".
 */
#include "engine/services/DependencyStatus.h"

namespace engine {

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableFolder:
            return "UnavailableFolder";
    }
    return "Unknown";
}

}  // namespace engine
