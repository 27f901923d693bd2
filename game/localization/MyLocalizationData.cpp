#include "game/localization/MyLocalizationData.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

namespace grovekeep {

MyLocalizationData MyLocalizationData::FromJson(const nlohmann::json& json) {
    MyLocalizationData data;
    // The two identifiers only say where the table came from; tolerate their absence.
    data.GoogleTableId = json.value("GoogleTableId", std::string());
    for (const auto& sheetJson : json.at("GoogleSheets")) {
        GoogleSheet sheet;
        sheet.Name = sheetJson.at("Name").get<std::string>();
        sheet.SheetId = sheetJson.value("SheetId", int32_t{0});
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
    } catch (const nlohmann::json::exception& e) {
        engine::Resources::Unload(asset);
        throw FormatError("LoadLocalizationDictionaries ERROR, can't read " + std::string(resPath) +
                          ": " + e.what());
    }
    // The table is copied into the dictionaries once; the text is not needed afterwards.
    engine::Resources::Unload(asset);
    return data;
}

}  // namespace grovekeep
