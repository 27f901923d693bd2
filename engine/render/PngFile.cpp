#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* MemoryWriter(std::vector<std::uint8_t>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // libpng only writes forward; asking where the end is is all a writer needs.
        if (whence != RW_SEEK_CUR && whence != RW_SEEK_END) return SDL_SetError("seek refused");
        return static_cast<Sint64>(
            static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), from, from + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool PngFile::Write(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    std::vector<std::uint8_t> png;
    SDL_RWops* memory = MemoryWriter(png);
    if (!memory || IMG_SavePNG_RW(surface, memory, 1) != 0 || png.empty()) {
        error = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    bool ok = WriteAll(fd, png);
    int err = errno;
    // A regular file is on the disk only once flushed: a full disk may refuse only here.
    if (ok && regular && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok) return true;
    error = std::strerror(err);
    // Half a picture is worse than none; a device in the file's place is not ours to remove.
    if (regular) ::unlink(file.c_str());
    return false;
}

}  // namespace engine
