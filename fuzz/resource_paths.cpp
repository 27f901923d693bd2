// Resource paths: whatever the path, a file found for it lies inside the asset root; the
// files beside the root and behind a link out of it are never reached.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "fuzz/FuzzSupport.h"

namespace fs = std::filesystem;
using namespace grovekeep::fuzz;

namespace {

// A temporary tree: two readable files under assets, two secrets beside it, and two links inside
// that lead out to them. The constructor runs once, at the first input, and points Resources at
// the tree.
struct Root {
    fs::path base, root;
    Root() {
        base = fs::temp_directory_path() / ("grovekeep-fuzz-" + std::to_string(::getpid()));
        root = base / "assets";
        fs::create_directories(root / "Texts" / "Inner");
        fs::create_directories(base / "outside");
        std::ofstream(root / "Texts" / "a.txt") << "a";
        std::ofstream(root / "Texts" / "Inner" / "b.txt") << "b";
        std::ofstream(base / "secret.txt") << "secret";
        std::ofstream(base / "outside" / "secret.txt") << "secret";
        // With an error code a failed link does not throw; the run goes on without it.
        std::error_code ec;
        fs::create_directory_symlink(base / "outside", root / "Link", ec);
        fs::create_symlink(base / "secret.txt", root / "Texts" / "leak.txt", ec);
        // Resolved after the directory exists, as canonical requires. A temporary path that itself
        // goes through a link would otherwise not match the resolved paths in Inside.
        root = fs::canonical(root);
        engine::Resources::SetRoot(root);
        engine::Resources::RegisterLoader<engine::TextAsset>(
            {".txt"}, [](const fs::path& file, std::string_view) {
                return engine::TextAsset::FromFile(file);
            });
        std::atexit([] { Get().Remove(); });
    }
    void Remove() {
        std::error_code ec;
        fs::remove_all(base, ec);
    }
    static Root& Get() {
        static Root r;
        return r;
    }
};

// Links are resolved first, then paths compared by component, so /t/assets2 does not count as
// inside /t/assets. A path that cannot be resolved counts as outside.
bool Inside(const fs::path& file, const fs::path& root) {
    std::error_code ec;
    fs::path real = fs::weakly_canonical(file, ec);
    if (ec) return false;
    auto [r, f] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return r == root.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    Root& r = Root::Get();
    std::string_view path = Text(data, size);
    fs::path file = engine::Resources::FindFile(typeid(engine::TextAsset), path, false);
    if (!file.empty()) Expect(Inside(file, r.root), "a resource path resolved outside the root");
    if (engine::Resources::IsSafePath(path) && !path.empty()) {
        // Purely textual: a/../../x climbs out of the root here, and an absolute path replaces it
        // altogether; either would fail the check.
        fs::path joined = (r.root / fs::path(std::string(path))).lexically_normal();
        auto [a, b] = std::mismatch(r.root.begin(), r.root.end(), joined.begin(), joined.end());
        Expect(a == r.root.end(), "a safe path names a place outside the root");
    }
    if (auto text = engine::Resources::Load<engine::TextAsset>(path)) {
        // Both outside files hold exactly this text and the inside ones do not, so the content
        // reveals its origin.
        Expect(text->text() != "secret", "a file outside the root was read");
        engine::Resources::Unload(text);
    }
    return 0;
}
