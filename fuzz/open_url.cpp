// OpenURL: only http, https, mailto and market links start the opener, as one argument of
// xdg-open (never a shell); anything else starts nothing.
#include <cctype>

#include "engine/platform/UrlOpener.h"
#include "fuzz/FuzzSupport.h"

using engine::UrlOpener;
using namespace grovekeep::fuzz;

namespace {

// Lower-cases everything before the first colon, so "HTTP:x" counts as http; text without a colon
// has no scheme and gives false.
bool AllowedScheme(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme;
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast.
    for (char c : url.substr(0, colon))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "market";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    std::string_view url = Text(data, size);
    std::vector<std::string> started;
    int starts = 0;
    // The callback records the arguments and reports success without running a program.
    bool opened = UrlOpener::Open(
        url,
        [&](const std::vector<std::string>& argv) {
            started = argv;
            ++starts;
            return true;
        },
        false);
    if (!opened) {
        Expect(starts == 0, "a refused link started a program");
        return 0;
    }
    Expect(starts == 1, "one link started more than one program");
    // Exactly two arguments, with the link compared byte for byte, rules out splitting, quoting or
    // added options.
    Expect(started.size() == 2 && started[0] == "xdg-open" && started[1] == url,
           "the opener got other arguments than the link");
    Expect(AllowedScheme(url), "a link of another scheme was opened");
    // Read as unsigned, bytes from 0x80 up pass; as negative chars they would fail the first test.
    for (char c : url)
        Expect(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f,
               "a link with a control character was opened");
    return 0;
}
