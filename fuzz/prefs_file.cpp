// The preferences file: any bytes either parse into typed values or are refused; values
// that parse are written back and read again unchanged (no wrap, no inf, no loss).
#include <nlohmann/json.hpp>

#include "engine/prefs/PrefsFile.h"
#include "fuzz/FuzzSupport.h"

using engine::PrefsFile;
using namespace grovekeep::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    nlohmann::json j = nlohmann::json::parse(Text(data, size), nullptr, false);
    if (j.is_discarded()) return 0;
    PrefsFile::Values values;
    if (!PrefsFile::ParseInto(j, values)) return 0;
    std::string text;
    try {
        text = PrefsFile::Serialize(values);
    } catch (const nlohmann::json::exception&) {
        Expect(false, "parsed values could not be written back");
    }
    nlohmann::json again = nlohmann::json::parse(text, nullptr, false);
    Expect(!again.is_discarded(), "a written file is not JSON");
    PrefsFile::Values reread;
    Expect(PrefsFile::ParseInto(again, reread), "a written file is not a preferences file");
    Expect(reread == values, "values changed on the way through the file");
    return 0;
}
