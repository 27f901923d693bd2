#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/platform/AtomicFile.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public EngineTest {
protected:
    fs::path file() const { return tempDir() / "saves" / "state.json"; }
    std::string Text(const fs::path& p) const {
        std::string s;
        ReadWholeFile(p, s);
        return s;
    }
    // Everything in the file's folder, by name.
    std::vector<std::string> Folder() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(file().parent_path()))
            names.push_back(e.path().filename().string());
        return names;
    }
};

TEST_F(AtomicFileTest, WritesIntoANewFolderAndReplacesWholeLeavingNothingBeside) {
    ASSERT_EQ(AtomicFile::Write(file(), "a long first content\n"), "");
    ASSERT_EQ(AtomicFile::Write(file(), "short"), "");
    EXPECT_EQ(Text(file()), "short");  // no tail of the longer old content
    EXPECT_THAT(Folder(), ::testing::ElementsAre("state.json"));
    struct stat st {};
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);  // not the private mode of a temporary file
}

TEST_F(AtomicFileTest, AFailureBeforeTheRenameKeepsTheOldFileAndRemovesTheTemporaryOne) {
    ASSERT_EQ(AtomicFile::Write(file(), "old"), "");
    std::vector<std::string> seenBeforeRename;
    AtomicFile::SetBeforeRenameHookForTest([&](const fs::path& f) {
        EXPECT_EQ(f, file());
        seenBeforeRename = Folder();
        return false;
    });
    std::string error = AtomicFile::Write(file(), "new");
    EXPECT_THAT(error, ::testing::HasSubstr("interrupted"));
    EXPECT_EQ(seenBeforeRename.size(), 2u);  // the new data was written beside the old file
    EXPECT_EQ(Text(file()), "old");
    EXPECT_THAT(Folder(), ::testing::ElementsAre("state.json"));
    AtomicFile::SetBeforeRenameHookForTest(nullptr);  // and a later write still works
    EXPECT_EQ(AtomicFile::Write(file(), "newer"), "");
    EXPECT_EQ(Text(file()), "newer");
}

TEST_F(AtomicFileTest, AFolderInTheFilesPlaceIsLeftAloneAndReported) {
    fs::create_directories(file() / "inside");
    std::string error = AtomicFile::Write(file(), "data");
    EXPECT_THAT(error, ::testing::HasSubstr("not a file"));
    EXPECT_TRUE(fs::is_directory(file() / "inside"));
    EXPECT_THAT(Folder(), ::testing::ElementsAre("state.json"));
}

// Two writers of one file at once (the main thread and a fetch thread) each have their own
// temporary file: neither truncates nor steals the other's, and both writes land whole.
TEST_F(AtomicFileTest, AWriteDuringAnotherOfTheSameFileDoesNotSpoilIt) {
    bool once = false;
    std::string inner = "not written";
    AtomicFile::SetBeforeRenameHookForTest([&](const fs::path&) {
        if (!std::exchange(once, true)) inner = AtomicFile::Write(file(), "second");
        return true;
    });
    EXPECT_EQ(AtomicFile::Write(file(), "first, and longer"), "");
    EXPECT_EQ(inner, "");
    EXPECT_EQ(Text(file()), "first, and longer");  // the last rename wins, whole
    EXPECT_THAT(Folder(), ::testing::ElementsAre("state.json"));
}

}  // namespace
}  // namespace engine::testing
