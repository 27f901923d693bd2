// Card names (reading pieces split by '-', parts by '|'): the pieces spell the written name
// exactly, in order, whatever the name.
#include "fuzz/FuzzSupport.h"
#include "game/content/WordCardInfo.h"

using namespace grovekeep::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    grovekeep::WordCardInfo info(std::string(Text(data, size)), "fuzz",
                                 grovekeep::WordCardMode::studyCard);
    std::string spelled;
    for (const auto& piece : info.phonemes) spelled += piece.Name;
    Expect(spelled == info.name, "the pieces do not spell the name");
    return 0;
}
