#pragma once
// ServicesTest: the game-core start with the analytics file and the remote-settings source
// and cache inside the test's folder, a short http timeout, and helpers that bring
// analytics and remote settings up as a start does.
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/RemoteSettingsClient.h"
#include "game/services/FBA.h"
#include "game/services/MyRS.h"
#include "tests/game/content/GameCoreTest.h"

namespace grovekeep::testing {

class ServicesTest : public GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        ConfigureClients();
    }

    // A new run over the same files; source: a file or URL of remote settings.
    void RestartGame(const std::string& source = "") {
        Restart();
        ConfigureClients(source);
    }

    void ConfigureClients(const std::string& source = "") {
        engine::AnalyticsClient::Configure({.file = eventsFile()});
        engine::RemoteSettingsClient::Configure(
            {.source = source.empty() ? remoteFile().string() : source,
             .cacheFile = tempDir() / "state" / "remote-settings-cache.json",
             .timeout = std::chrono::milliseconds(300)});
    }

    // Starts analytics and runs frames until it is ready.
    void StartAnalytics() {
        FBA::Initialize();
        ASSERT_TRUE(StepUntil([] { return FBA::IsReady(); }));
    }
    // Starts remote settings and runs frames until the fetch has ended; true when ready.
    bool FetchRemoteSettings(engine::LogCapture& log) {
        MyRS::Initialize();
        StepUntil(
            [&] { return MyRS::IsReady() || log.Contains("### Failed to fetch Remote Config."); });
        return MyRS::IsReady();
    }

    void WriteRemoteFile(const std::string& text) { std::ofstream(remoteFile()) << text; }

    // The events written so far, as parsed lines (parameters in their order).
    std::vector<nlohmann::ordered_json> Events() {
        engine::AnalyticsClient::Flush();
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(eventsFile());
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& e : Events()) names.push_back(e["event"]);
        return names;
    }

    std::filesystem::path eventsFile() const { return tempDir() / "state" / "analytics.jsonl"; }
    std::filesystem::path remoteFile() const { return tempDir() / "remote-settings.json"; }
};

}  // namespace grovekeep::testing
