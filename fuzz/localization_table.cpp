// The localization table: JSON of any shape is read or refused with the parser's or the
// format's error, never a crash or a number conversion out of range.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/localization/MyLocalizationData.h"

using namespace grovekeep::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    nlohmann::json j = nlohmann::json::parse(Text(data, size), nullptr, false);
    if (j.is_discarded()) return 0;
    try {
        grovekeep::MyLocalizationData table = grovekeep::MyLocalizationData::FromJson(j);
        for (const auto& sheet : table.GoogleSheets)
            for (const auto& language : sheet.LanguageList) (void)language.LocalizedValues.size();
    } catch (const nlohmann::json::exception&) {
    } catch (const grovekeep::MyLocalizationData::FormatError&) {
    }
    return 0;
}
