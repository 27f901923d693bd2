#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::EngineTest;

class LogFileTest : public EngineTest {
protected:
    void TearDown() override {
        Log::SetFile("/dev/null");
        EngineTest::TearDown();
    }
    std::vector<std::string> Lines() const {
        std::ifstream in(tempDir() / "run.log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

// The --log file: every line, from any thread and of every level, starts with the time it
// was written; after the time, the line is as the console has it.
TEST_F(LogFileTest, EachLineHasItsTimeThenItsLevelAndText) {
    ASSERT_TRUE(Log::SetFile(tempDir() / "run.log"));
    Log::Info("Scene '{}' loaded", "Scene_Main");
    Log::Debug("audio: play 'Names/owl' (0.80 s) from PlayClip: owl");
    std::thread([] { Log::Warning("from a worker"); }).join();
    Log::Error("screenshot '{}' was not written", "x.png");
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    const std::regex time(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} )");
    const char* rest[] = {"[info] Scene 'Scene_Main' loaded",
                          "[debug] audio: play 'Names/owl' (0.80 s) from PlayClip: owl",
                          "[warning] from a worker", "[error] screenshot 'x.png' was not written"};
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(lines[i], m, time)) << lines[i];
        EXPECT_EQ(lines[i].substr(static_cast<size_t>(m.length())), rest[i]);
    }
}

}  // namespace
}  // namespace engine
