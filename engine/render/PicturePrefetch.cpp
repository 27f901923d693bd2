/*
 * Decodes picture files on up to four worker threads and hands the surfaces over on request. Start
 * lists the files into `jobs` and `queue`; workers pop keys, decode without holding the lock and
 * store each result in its job. Take removes one job and passes its surface to the caller, and
 * DropUntaken clears what is left. One mutex guards both containers, but `workers` is changed
 * without it, so Start and DropUntaken must not overlap.
 */
#include "engine/render/PicturePrefetch.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "engine/core/BackgroundThread.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/SdlThreadState.h"

namespace engine {
namespace {

constexpr int kMaxWorkers = 4;

// Start and Take must build keys the same way to meet. The path is normalised as text only:
// "a/./b.png" and "a/b.png" share a key, but a relative and an absolute path to one file do not.
std::string KeyOf(const std::filesystem::path& file) {
    return file.lexically_normal().string();
}

// A job is queued while its key is also in `queue`, being decoded once the key has left it, and
// finished when `done` is set. A finished job with a null surface means the decode failed.
struct Job {
    bool done = false;
    SDL_Surface* surface = nullptr;
};

struct PrefetchState {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Job> jobs;
    std::deque<std::string> queue;
    std::vector<BackgroundThread> workers;

    ~PrefetchState() {
        {
            // Emptying the queue first makes each worker stop after the picture it is on, so the
            // join does not wait for the whole backlog.
            std::lock_guard lock(mutex);
            queue.clear();
        }
        Join();
        for (auto& [key, job] : jobs) SDL_FreeSurface(job.surface);
    }

    // Call without holding the mutex: workers lock it to store a result and to fetch the next key,
    // so joining under it would deadlock.
    void Join() {
        for (BackgroundThread& worker : workers) worker.Join();
        workers.clear();
    }

    // Each worker runs this until the queue is empty, then its thread ends; it does not wait for
    // later work.
    void Work() {
        for (;;) {
            std::string key;
            {
                std::lock_guard lock(mutex);
                if (queue.empty()) return;
                key = std::move(queue.front());
                queue.pop_front();
            }
            // Decoded and converted to the CPU format of textures (ARGB8888) off the main thread.
            SDL_Surface* surface = IMG_Load(key.c_str());
            if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
                SDL_Surface* converted =
                    SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
                // Freed whether or not the conversion worked; a failed one leaves `surface` null
                // and the job ends as a failed decode.
                SDL_FreeSurface(surface);
                surface = converted;
            }
            std::lock_guard lock(mutex);
            auto it = jobs.find(key);
            if (it == jobs.end()) {  // dropped meanwhile
                SDL_FreeSurface(surface);
                continue;
            }
            it->second.surface = surface;
            it->second.done = true;
            // Wakes all waiters, since several threads may be waiting in Take for different keys.
            changed.notify_all();
        }
    }
};

PrefetchState& S() {
    static PrefetchState state;
    return state;
}

const ProcessStateEntry kReset{"PicturePrefetch", ProcessLayer::Engine,
                               [] { PicturePrefetch::DropUntaken(); }};

bool IsPicture(const std::filesystem::path& file) {
    // Lower-cased so that "A.PNG" matches too. The lambda takes unsigned char because std::tolower
    // is undefined for negative values.
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

void PicturePrefetch::Start(const std::vector<std::filesystem::path>& folders) {
    auto& s = S();
    // The loaders start on this thread: SDL_image's first use is not thread-safe.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    {
        std::lock_guard lock(s.mutex);
        for (const auto& folder : folders) {
            // A folder that cannot be opened yields an empty iteration and is skipped instead of
            // throwing.
            std::error_code ec;
            for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
                if (!entry.is_regular_file(ec) || !IsPicture(entry.path())) continue;
                std::string key = KeyOf(entry.path());
                // The key is queued only when the insert was new, so a file listed twice is
                // decoded once. The map holds its own copy, which leaves `key` free to be moved.
                if (s.jobs.emplace(key, Job{}).second) s.queue.push_back(std::move(key));
            }
        }
        if (s.queue.empty()) return;
    }
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // Leaves one core for the main thread: 8 cores give 7, capped to 4; 2 give 1; an unknown count
    // of 0 gives -1, raised to 1.
    const int workers = std::clamp(cores - 1, 1, kMaxWorkers);
    try {
        for (int i = static_cast<int>(s.workers.size()); i < workers; ++i) {
            BackgroundThread worker;
            worker.Start([&s] {
                SdlThreadState sdl;  // a picture that fails to decode leaves SDL's error text
                s.Work();
            });
            s.workers.push_back(std::move(worker));
        }
    } catch (const std::system_error&) {
        // No thread to be had: what no worker took is decoded where it is loaded.
        std::lock_guard lock(s.mutex);
        // Only keys still queued lose their job. Those already popped by a running worker keep it,
        // so their results can still be taken.
        for (const std::string& key : s.queue) s.jobs.erase(key);
        s.queue.clear();
    }
}

SDL_Surface* PicturePrefetch::Take(const std::filesystem::path& file) {
    auto& s = S();
    std::unique_lock lock(s.mutex);
    if (s.jobs.empty()) return nullptr;
    const std::string key = KeyOf(file);
    auto it = s.jobs.find(key);
    if (it == s.jobs.end()) return nullptr;
    // Still queued: decoded here rather than waited for.
    if (auto queued = std::find(s.queue.begin(), s.queue.end(), key); queued != s.queue.end()) {
        // Leaves both containers under one lock, so no worker can pick the key up afterwards.
        s.queue.erase(queued);
        s.jobs.erase(it);
        return nullptr;
    }
    // The wait releases the mutex, which the worker needs to store its result.
    s.changed.wait(lock, [&] { return s.jobs.at(key).done; });
    it = s.jobs.find(key);
    SDL_Surface* surface = it->second.surface;
    s.jobs.erase(it);
    return surface;
}

void PicturePrefetch::DropUntaken() {
    auto& s = S();
    {
        std::lock_guard lock(s.mutex);
        s.queue.clear();
    }
    // Joined between two locked sections: workers can finish their current picture and store it,
    // and the loop below then frees those surfaces as well.
    s.Join();
    std::lock_guard lock(s.mutex);
    for (auto& [key, job] : s.jobs) SDL_FreeSurface(job.surface);
    s.jobs.clear();
}

int PicturePrefetch::pending() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return static_cast<int>(s.jobs.size());
}

// Failed decodes count too, since `done` is set either way.
int PicturePrefetch::decoded() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return static_cast<int>(
        std::count_if(s.jobs.begin(), s.jobs.end(), [](const auto& j) { return j.second.done; }));
}

}  // namespace engine
