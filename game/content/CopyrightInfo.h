#pragma once

#include <string>

namespace grovekeep {

// Attribution of a card's picture, read from the picture's metadata.
struct CopyrightInfo {
    // "\"imageName\" by author (license)\nurl": the text the attribution button shows.
    std::string ToString() const;

    std::string imageName;  // title of the picture
    std::string author;
    std::string license;  // e.g. "CC0"
    std::string url;      // web page of the picture
};

}  // namespace grovekeep
