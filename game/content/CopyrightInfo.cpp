/*
 * Fills a fixed two-line attribution text; empty fields leave their surrounding punctuation in
 * place.
 */
#include "game/content/CopyrightInfo.h"

#include <fmt/format.h>

namespace grovekeep {

std::string CopyrightInfo::ToString() const {
    return fmt::format("\"{0}\" by {1} ({2})\n{3}", imageName, author, license, url);
}

}  // namespace grovekeep
