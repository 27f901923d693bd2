#include "game/localization/MyLocalizationData.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

namespace grovekeep {

namespace {

// Any number that names a 32-bit id; a larger one would not convert to int32_t.
int32_t ReadSheetId(const nlohmann::json& sheetJson) {
    auto it = sheetJson.find("SheetId");
    if (it == sheetJson.end()) return 0;
    if (it->is_number_unsigned()) {
        if (it->get<uint64_t>() <= uint64_t{INT32_MAX})
            return static_cast<int32_t>(it->get<uint64_t>());
    } else if (it->is_number_integer()) {
        int64_t v = it->get<int64_t>();
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int32_t>(v);
    } else if (it->is_number_float()) {
        double v = it->get<double>();
        if (v > double{INT32_MIN} - 1.0 && v < double{INT32_MAX} + 1.0)
            return static_cast<int32_t>(v);
    } else {
        return it->get<int32_t>();  // not a number: the parser's own type error
    }
    throw MyLocalizationData::FormatError("SheetId " + it->dump() + " is out of range");
}

}  // namespace

MyLocalizationData MyLocalizationData::FromJson(const nlohmann::json& json) {
    MyLocalizationData data;
    // The two identifiers only say where the table came from; tolerate their absence.
    data.GoogleTableId = json.value("GoogleTableId", std::string());
    for (const auto& sheetJson : json.at("GoogleSheets")) {
        GoogleSheet sheet;
        sheet.Name = sheetJson.at("Name").get<std::string>();
        sheet.SheetId = ReadSheetId(sheetJson);
        for (const auto& languageJson : sheetJson.at("LanguageList")) {
            LanguageList language;
            language.Language = languageJson.at("Language").get<std::string>();
            for (const auto& valueJson : languageJson.at("LocalizedValues")) {
                language.LocalizedValues.push_back({valueJson.at("Token").get<std::string>(),
                                                    valueJson.at("Value").get<std::string>()});
            }
            sheet.LanguageList.push_back(std::move(language));
        }
        data.GoogleSheets.push_back(std::move(sheet));
    }
    return data;
}

std::shared_ptr<MyLocalizationData> MyLocalizationData::Load(std::string_view resPath) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(resPath);
    if (!asset) return nullptr;
    std::shared_ptr<MyLocalizationData> data;
    try {
        data = std::make_shared<MyLocalizationData>(FromJson(nlohmann::json::parse(asset->text())));
    } catch (const std::exception& e) {  // the parser's errors and FormatError
        engine::Resources::Unload(asset);
        throw FormatError("LoadLocalizationDictionaries ERROR, can't read " + std::string(resPath) +
                          ": " + e.what());
    }
    // The table is copied into the dictionaries once; the text is not needed afterwards.
    engine::Resources::Unload(asset);
    return data;
}

}  // namespace grovekeep
