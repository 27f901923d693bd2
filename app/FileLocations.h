#pragma once
// Where the program keeps its files, as the end of --help tells it: the folders follow the
// XDG base variables in force, so the text names the real paths of this user.
#include <string>

namespace grovekeep {

std::string FileLocationsText();

}  // namespace grovekeep
