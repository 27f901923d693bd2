#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "engine/core/ProcessState.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Hook = std::function<bool(const fs::path&)>;

struct HookState {
    std::mutex mutex;  // the cache of the remote settings is written off the main thread
    Hook beforeRename;
};

HookState& H() {
    static HookState state;
    return state;
}

Hook CurrentHook() {
    std::lock_guard lock(H().mutex);
    return H().beforeRename;
}

ProcessStateEntry g_reset{"AtomicFile", ProcessLayer::Engine, [] {
                              std::lock_guard lock(H().mutex);
                              H().beforeRename = nullptr;
                          }};

std::string Errno(std::string_view what, const fs::path& p, int err) {
    return std::string(what) + " '" + p.string() + "': " + std::strerror(err);
}

bool WriteAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes data to a new file beside `file` and syncs it; its name goes to `temp`.
std::string WriteTemp(const fs::path& file, std::string_view data, fs::path& temp) {
    std::string pattern = file.string() + ".tmp-XXXXXX";
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return Errno("cannot create a file beside", file, errno);
    temp = pattern;
    // mkostemp makes the file private; the data we keep is readable like any other file.
    bool ok = ::fchmod(fd, 0644) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
    int err = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) return Errno("cannot write", temp, err);
    return {};
}

}  // namespace

std::string AtomicFile::Write(const fs::path& file, std::string_view data) {
    std::error_code ec;
    const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    fs::create_directories(dir, ec);
    if (fs::exists(file, ec) && !fs::is_regular_file(file, ec))
        return "'" + file.string() + "' is not a file";
    fs::path temp;
    std::string error = WriteTemp(file, data, temp);
    if (error.empty()) {
        Hook hook = CurrentHook();
        if (hook && !hook(file)) error = "interrupted before the rename of '" + file.string() + "'";
    }
    if (error.empty() && ::rename(temp.c_str(), file.c_str()) != 0)
        error = Errno("cannot replace", file, errno);
    if (!error.empty()) {
        if (!temp.empty()) fs::remove(temp, ec);
        return error;
    }
    // The rename is durable only once the folder's entry is on disk.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

void AtomicFile::SetBeforeRenameHookForTest(Hook hook) {
    std::lock_guard lock(H().mutex);
    H().beforeRename = std::move(hook);
}

}  // namespace engine
