#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace grovekeep {

// The localization table as it ships: JSON with the ordered lists below, exported from a
// spreadsheet (one sheet per section, one column per language).
struct MyLocalizationData {
    struct LocalizedValue {
        std::string Token;
        std::string Value;
    };

    struct LanguageList {
        std::string Language;  // a LangCode name, any case
        std::vector<LocalizedValue> LocalizedValues;
    };

    struct GoogleSheet {
        std::string Name;  // section name ("UI", "Animals")
        int32_t SheetId = 0;
        std::vector<MyLocalizationData::LanguageList> LanguageList;
    };

    // Raised when a localization resource exists but cannot be read as this structure.
    class FormatError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The table at resource path `resPath` (a JSON text resource); nullptr when there is
    // none. Throws FormatError naming the path and the parser's message for a broken file.
    static std::shared_ptr<MyLocalizationData> Load(std::string_view resPath);

    // Reads the structure from parsed JSON; throws nlohmann::json exceptions on wrong shape,
    // FormatError for a number out of range.
    static MyLocalizationData FromJson(const nlohmann::json& json);

    std::string GoogleTableId;
    std::vector<GoogleSheet> GoogleSheets;
};

}  // namespace grovekeep
