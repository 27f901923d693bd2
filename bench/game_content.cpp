// Game content figures: the localization table load, parsing every card of both learning
// languages, and loading and releasing one card picture (1024 x 768).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Systems.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfoList.h"
#include "game/localization/MyLang.h"
#include "game/localization/MyLocalization.h"

namespace {

namespace fs = std::filesystem;
using grovekeep::LangCode;
using grovekeep::MyLang;
using grovekeep::MyLocalization;
using grovekeep::WordCard;
using grovekeep::WordCardInfo;
using grovekeep::WordCardInfoList;
using grovekeep::WordCardMode;

// A scratch folder for the bench's preference file and made-up resources.
const fs::path& ScratchDir() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "grovekeep-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        return fs::path(pattern);
    }();
    return dir;
}

// The shipped table when the content pack has one; else a table of the same shape made
// here, with every card's Ukrainian row and a hundred interface texts per language.
fs::path LocalizationRoot() {
    const fs::path shipped = fs::path(GROVEKEEP_SOURCE_ASSETS) / "MyLocalizationData.json";
    if (fs::exists(shipped)) return GROVEKEEP_SOURCE_ASSETS;

    const fs::path root = ScratchDir() / "made-up";
    fs::create_directories(root);
    engine::ProcessState::ResetAll();
    engine::Systems::Install();
    engine::Resources::SetRoot(root);
    engine::PlayerPrefs::SetPath(ScratchDir() / "prefs.json");
    engine::Application::SetSystemLanguageOverride("Russian");
    // The Russian rows come from the levels, which need some table to exist first.
    std::ofstream(root / "MyLocalizationData.json")
        << R"({"GoogleTableId": "", "GoogleSheets": []})";
    nlohmann::json animals = nlohmann::json::array();
    nlohmann::json ui = nlohmann::json::array();
    for (const char* language : {"RU", "UK"}) {
        nlohmann::json values = nlohmann::json::array();
        for (const auto& level : WordCardInfoList::Levels()) {
            for (const auto& info : *level)
                values.push_back({{"Token", info->resName()}, {"Value", info->rawName}});
        }
        animals.push_back({{"Language", language}, {"LocalizedValues", values}});
        nlohmann::json texts = nlohmann::json::array();
        for (int i = 0; i < 100; ++i) {
            texts.push_back({{"Token", "TEXT_" + std::to_string(i)},
                             {"Value", "Текст интерфейса номер " + std::to_string(i)}});
        }
        ui.push_back({{"Language", language}, {"LocalizedValues", texts}});
    }
    const nlohmann::json table = {
        {"GoogleTableId", "bench"},
        {"GoogleSheets",
         {{{"Name", "UI"}, {"SheetId", 0}, {"LanguageList", ui}},
          {{"Name", "Animals"}, {"SheetId", 1}, {"LanguageList", animals}}}}};
    engine::Resources::UnloadUnusedAssets();
    std::ofstream(root / "MyLocalizationData.json") << table.dump(1);
    return root;
}

void StartProcess() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);  // the loads log every section
    static const fs::path root = LocalizationRoot();
    engine::ProcessState::ResetAll();
    engine::Systems::Install();
    engine::Resources::SetRoot(root);
    engine::PlayerPrefs::SetPath(ScratchDir() / "prefs.json");
    engine::PlayerPrefs::DeleteAll();
    engine::Application::SetSystemLanguageOverride("Russian");
}

void BM_LoadLocalizationTable(benchmark::State& state) {
    StartProcess();
    MyLocalization::Language();  // the first use loads it once
    for (auto _ : state) {
        MyLocalization::LoadLocalizationDictionaries(MyLocalization::kDataResourceName);
    }
}
BENCHMARK(BM_LoadLocalizationTable)->Unit(benchmark::kMillisecond);

// 16 levels x 7 cards in Russian and again in Ukrainian: 224 raw names parsed.
void BM_ParseAllCardsOfBothLanguages(benchmark::State& state) {
    StartProcess();
    MyLang::SetUI_Language(LangCode::UK);  // the Ukrainian rows are looked up in Ukrainian
    for (auto _ : state) {
        WordCardInfoList::MakeLevelList_RU();
        WordCardInfoList::MakeLevelList_UK();
        benchmark::DoNotOptimize(WordCardInfoList::Levels().data());
    }
    state.counters["cards"] = 224;
}
BENCHMARK(BM_ParseAllCardsOfBothLanguages)->Unit(benchmark::kMillisecond);

// The root holding "Images/hedgehog" as a 1024 x 768 picture with metadata: the shipped
// pack when there is one, else a picture written here.
fs::path PictureRoot() {
    if (fs::exists(fs::path(GROVEKEEP_SOURCE_ASSETS) / "Images" / "hedgehog.jpg"))
        return GROVEKEEP_SOURCE_ASSETS;
    const fs::path root = ScratchDir() / "picture";
    fs::create_directories(root / "Images");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 150, 80, 255));
    IMG_SavePNG(surface, (root / "Images" / "hedgehog.png").c_str());
    SDL_FreeSurface(surface);
    std::ofstream(root / "Images" / "hedgehog.json")
        << R"({"imageCenter": {"x": 0, "y": -0.05, "z": 2}, "scaleFactor": {"x": 1, "y": 1, "z": 1},
             "imageCopyright": {"imageName": "Hedgehog", "author": "bench", "license": "CC0", "url": ""}})";
    return root;
}

void BM_WordCardLoadUnload(benchmark::State& state) {
    StartProcess();
    engine::RenderSystem::RegisterLoaders();  // pictures load without a window
    engine::Resources::SetRoot(PictureRoot());
    WordCard card(std::make_shared<const WordCardInfo>("Ё-ж", "hedgehog", WordCardMode::studyCard));
    for (auto _ : state) {
        if (!card.Load()) state.SkipWithError("no picture");
        card.UnLoad();
    }
}
BENCHMARK(BM_WordCardLoadUnload)->Unit(benchmark::kMillisecond);

}  // namespace
