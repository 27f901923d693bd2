/*
 * Tests resource loading against fixture files and against small folders written for a single
 * test. The fixture sets the root to the "resources" fixtures before each test; the tests on path
 * escapes, links and Unicode names then replace it with a folder of their own below tempDir().
 * Results are checked together with the captured log where a null alone would not tell the reason.
 * The AssetRootTest cases need no fixture: they check which candidate becomes the root and how the
 * candidates follow from the program's folder.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Product.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetRoot(FixturePath("resources"));
    }
};

// How it is used: a path without extension, cached while loaded.
TEST_F(ResourcesTest, HowItIsUsed) {
    auto text = Resources::Load<TextAsset>("Texts/greeting");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "hello");
    EXPECT_EQ(text->name(), "greeting");
    EXPECT_EQ(text->resourcePath(), "Texts/greeting");
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/greeting"), text);  // same pointer
}

TEST_F(ResourcesTest, JsonAndUtf8NamesAndBom) {
    // The same path is asked for as two types here, and each request gets an asset of its own
    // type.
    auto json = Resources::Load<JsonAsset>("Texts/data");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->json()["a"], 1);
    auto text = Resources::Load<TextAsset>("Texts/data");  // ".json" is text too; BOM dropped
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text().front(), '{');
    // text() drops the byte order mark while bytes() keeps the file as stored; in UTF-8 the mark
    // takes three bytes, hence the difference of 3.
    EXPECT_EQ(text->bytes().size(), text->text().size() + 3);
    auto hedgehog = Resources::Load<TextAsset>("Texts/Ёж");
    ASSERT_TRUE(hedgehog);
    EXPECT_EQ(hedgehog->text(), "Ж");
}

TEST_F(ResourcesTest, MissingAndBrokenGiveNullWithALog) {
    LogCapture log;
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/none"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Texts/none' not found"));
    // This file exists but does not parse, so it is logged as an error, while a name that is not
    // found is only a warning.
    EXPECT_EQ(Resources::Load<JsonAsset>("Texts/broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not valid JSON"));
    EXPECT_FALSE(Resources::Exists<TextAsset>("Texts/none"));
    EXPECT_TRUE(Resources::Exists<TextAsset>("Texts/a"));
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
    // A real file just outside the root, reachable by "..".
    fs::path root = tempDir() / "root";
    fs::create_directories(root / "Texts");
    { std::ofstream(tempDir() / "outside.txt") << "secret"; }
    // The stream above is a temporary that closes at the end of its statement, so the file is
    // complete on disk before any load. As it really exists, a null for "../outside" cannot come
    // from a missing file.
    Resources::SetRoot(root);
    for (const char* path :
         {"../outside", "Texts/../../outside", "/etc/passwd", "..", "Texts/..\\..\\x"}) {
        // A new capture for each path, so that the message of an earlier round cannot satisfy this
        // one.
        LogCapture log;
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused")) << path;
    }
    // Listing a folder follows the same rule but answers with an empty list.
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("..").empty());
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("/etc").empty());
}

TEST_F(ResourcesTest, SymlinkOutOfTheRootIsRefused) {
    fs::path root = tempDir() / "root";
    fs::create_directories(root);
    { std::ofstream(tempDir() / "secret.txt") << "secret"; }
    // The requested name has no ".." and the link itself lies inside the root, so only following
    // the link shows that its target is elsewhere. That is why the expected message differs from
    // the one for refused paths.
    fs::create_symlink(tempDir() / "secret.txt", root / "link.txt");
    Resources::SetRoot(root);
    LogCapture log;
    EXPECT_EQ(Resources::Load<TextAsset>("link"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "outside the asset root"));
}

// A name is the same name in either Unicode spelling: "Й" written as one code point (NFC) or
// as "И" and a combining breve (NFD), on disk or in the request.
TEST_F(ResourcesTest, NamesMatchInEitherUnicodeSpelling) {
    const std::string composed = "\u0419\u043E\u0433\u0430";          // Йога
    const std::string decomposed = "\u0418\u0306\u043E\u0433\u0430";  // И + breve, ога
    struct Case {
        std::string onDisk, asked;
    };
    for (const Case& c : {Case{decomposed, composed}, Case{composed, decomposed}}) {
        // Each round has its own root, so the file written in the first spelling cannot answer the
        // request of the second round.
        const fs::path root = tempDir() / (c.onDisk == composed ? "nfc" : "nfd");
        fs::create_directories(root / "Texts");
        { std::ofstream(root / "Texts" / (c.onDisk + ".txt")) << "asana"; }
        Resources::SetRoot(root);
        auto text = Resources::Load<TextAsset>("Texts/" + c.asked);
        ASSERT_TRUE(text) << (c.onDisk == composed ? "composed on disk" : "decomposed on disk");
        EXPECT_EQ(text->text(), "asana");
        EXPECT_EQ(text->resourcePath(), "Texts/" + composed);  // one spelling in the game
        // In the second round the first request was decomposed and this one is composed. Getting
        // the same pointer shows that both spellings share one cache entry.
        EXPECT_EQ(Resources::Load<TextAsset>("Texts/" + composed), text);
        auto all = Resources::LoadAll<TextAsset>("Texts");
        // Exactly one result: listing the folder must not report the file once per spelling.
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all.front()->resourcePath(), "Texts/" + composed);
    }
}

TEST_F(ResourcesTest, LoadAllIsSortedAndRecursive) {
    auto all = Resources::LoadAll<TextAsset>("Texts");
    std::vector<std::string> paths;
    for (auto& a : all) paths.push_back(a->resourcePath());
    // The order is that of the bytes: "S" (0x53) comes before "a" (0x61), and the UTF-8 bytes of
    // "Ё" come after all ASCII letters. "Texts/broken" is listed because it is invalid only as
    // JSON, not as text.
    EXPECT_THAT(paths, ::testing::ElementsAre("Texts/Sub/b", "Texts/a", "Texts/broken",
                                              "Texts/data", "Texts/greeting", "Texts/Ёж"));
}

TEST_F(ResourcesTest, UnloadAndUnloadUnused) {
    auto a = Resources::Load<TextAsset>("Texts/a");
    Resources::Load<TextAsset>("Texts/greeting");  // nobody keeps it
    // Both assets are cached although only one is held outside. The exact count relies on the
    // cache being empty when the test begins.
    EXPECT_EQ(Resources::cachedCount(), 2u);
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::cachedCount(), 1u);
    // Unlike UnloadUnusedAssets, this drops the asset from the cache even though the test still
    // holds it.
    Resources::Unload(a);
    EXPECT_EQ(Resources::cachedCount(), 0u);
    // The comparison is reliable because a keeps the old object alive, so the new one cannot get
    // the same address.
    EXPECT_NE(Resources::Load<TextAsset>("Texts/a"), a);  // read again: a new asset
    EXPECT_EQ(a->text(), "a");                            // the old holder keeps its copy
}

// An asset type known only to this test, so loading it can succeed only through the loader
// registered below.
struct Upper : Asset {
    std::string value;
};

TEST_F(ResourcesTest, RegisteredLoadersServeNewTypes) {
    // ".txt" already serves TextAsset; asking for Upper must pick this loader by the requested
    // type as well as the extension.
    Resources::RegisterLoader<Upper>({".txt"}, [](const fs::path& file, std::string_view) {
        auto t = TextAsset::FromFile(file);
        auto u = std::make_shared<Upper>();
        // The cast to unsigned char is needed because std::toupper is undefined for negative
        // values other than EOF, which a plain char can hold.
        for (char c : t->text())
            u->value += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return u;
    });
    auto u = Resources::Load<Upper>("Texts/greeting");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->value, "HELLO");
}

TEST(AssetRootTest, DataDirThenInstalledThenSource) {
    // The temp folder stands for an installed folder because it exists on the machine running the
    // test. A given folder wins over it, and the source folder is used when nothing is given and
    // the installed one does not exist.
    fs::path existing = fs::temp_directory_path();
    EXPECT_EQ(ChooseAssetRoot({fs::path("/given"), existing, "/src"}), fs::path("/given"));
    EXPECT_EQ(ChooseAssetRoot({std::nullopt, existing, "/src"}), existing);
    EXPECT_EQ(ChooseAssetRoot({std::nullopt, "/no/such/installed/folder", "/src"}),
              fs::path("/src"));
}

// The candidates follow the program's folder, however SDL spells it.
TEST(AssetRootTest, CandidatesAreRelativeToTheProgram) {
    const std::string folder = Product::identity().folder;
    struct Case {
        const char* programFolder;
        fs::path installed;
        fs::path source;
    };
    // The installed candidate is share/<folder> beside the program's folder, and the source
    // candidate is assets inside it: "/opt/game/bin" gives "/opt/game/share/<folder>" and
    // "/opt/game/bin/assets". A trailing slash or a ".." inside the path must not change the
    // result.
    const Case cases[] = {
        {"/usr/bin/", fs::path("/usr/share") / folder, "/usr/bin/assets"},
        {"/opt/game/bin", fs::path("/opt/game/share") / folder, "/opt/game/bin/assets"},
        {"/home/k/src/build/", fs::path("/home/k/src/share") / folder, "/home/k/src/build/assets"},
        {"/usr/local/bin/../bin/", fs::path("/usr/local/share") / folder, "/usr/local/bin/assets"},
    };
    for (const Case& c : cases) {
        AssetRootCandidates got = DefaultAssetRootCandidates(std::nullopt, c.programFolder);
        EXPECT_EQ(got.installed, c.installed) << c.programFolder;
        EXPECT_EQ(got.source, c.source) << c.programFolder;
        EXPECT_FALSE(got.dataDir);
    }
    EXPECT_EQ(DefaultAssetRootCandidates(fs::path("/d"), "/usr/bin/").dataDir, fs::path("/d"));
    // An unknown program folder leaves only --data-dir.
    EXPECT_TRUE(DefaultAssetRootCandidates(std::nullopt, {}).installed.empty());
}

}  // namespace
}  // namespace engine::testing
