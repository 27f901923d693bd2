#pragma once
// AtomicFile: replaces a file's whole content so that a crash or a power cut leaves either
// the old file or the new one, never a torn one. The data goes to a temporary file of a
// unique name in the same folder (two writers never share it), is synced, renamed over the
// file, and the folder is synced so the rename itself survives. The folder is created
// when missing. On failure the old file is untouched and the temporary file is removed.
// Any thread.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Empty on success, else why it failed (for the caller's log line).
    static std::string Write(const std::filesystem::path& file, std::string_view data);

    // Tests: called with the file after its temporary file is written and synced, before
    // the rename; returning false makes the write fail there. nullptr removes it; a
    // ProcessState reset removes it too.
    static void SetBeforeRenameHookForTest(std::function<bool(const std::filesystem::path&)> hook);
};

}  // namespace engine
