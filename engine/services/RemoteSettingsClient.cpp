/*
 * Gets a JSON object of settings from a local file or an http(s) address and serves its values by
 * key. FetchAsync reads the source on a worker thread and posts the outcome to the main thread,
 * which stores it as fetched; ActivateAsync later moves it to active, the set GetValue looks in. A
 * fetch alone therefore changes no value that callers see. Network answers are also written to a
 * cache file, which can spare a request or stand in for one that failed. A generation number makes
 * completions from before a reset harmless, and a stop flag cuts a transfer short at exit.
 */
#include "engine/services/RemoteSettingsClient.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Product.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/XdgDirs.h"

namespace engine {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Bounds both files and network bodies; exactly 262144 bytes still pass.
constexpr size_t kMaxAnswerBytes = 256 * 1024;

// The worker itself touches only stop. It takes copies of the configuration and generation, and
// its results enter fetched through a posted main-thread task, so the other fields need no lock.
struct RemoteState {
    RemoteSettingsConfig config;
    std::optional<json> fetched;
    json active = json::object();
    std::thread worker;
    std::atomic<bool> stop{false};  // the program ends: a fetch under way gives up at once
    uint64_t generation = 0;        // completions posted before a reset do nothing after it
    // Destroying a std::thread that is still joinable calls std::terminate, so the worker has to
    // be joined first.
    ~RemoteState() { RemoteSettingsClient::EndFetch(); }
};

RemoteState& S() {
    static RemoteState state;
    return state;
}

struct ShutdownRegistration {
    ShutdownRegistration() {
        Engine::AddShutdownHook("RemoteSettingsClient", [] { RemoteSettingsClient::EndFetch(); });
    }
} g_shutdown;

const ProcessStateEntry kReset{"RemoteSettingsClient", ProcessLayer::Engine, [] {
                                   // Wait for the worker before clearing anything. Its completion
                                   // may still be queued then, and the new generation makes that
                                   // completion return without storing values or calling `done`.
                                   RemoteSettingsClient::WaitForWorker();
                                   ++S().generation;
                                   S().config = RemoteSettingsConfig{};
                                   S().fetched.reset();
                                   S().active = json::object();
                               }};

// The prefix must be in lower case; other text is taken as a file path.
bool IsUrl(std::string_view s) {
    return s.starts_with("http://") || s.starts_with("https://");
}

int64_t NowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(WallClock::Now().time_since_epoch()).count();
}

// The text of a regular file of at most kMaxAnswerBytes, or the reason there is none. A
// FIFO, a device or anything else that is not a plain file is never read: it could block
// the reader forever (a FIFO without a writer) or never end (/dev/zero).
std::optional<std::string> ReadFile(const fs::path& file, std::string& why) {
    // O_NONBLOCK: opening a FIFO swapped in after a check must not wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    std::optional<std::string> text;
    // Checks the opened descriptor rather than the path, so the file tested is the one that is
    // read even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "not a regular file";
    } else {
        std::string bytes;
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // A signal interrupted the read before it got data; this is no failure, so try again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::strerror(errno);
                break;
            }
            // The text is handed over only at end of file, so a read error or an oversized file
            // never yields a partial result.
            if (n == 0) {
                text = std::move(bytes);
                break;
            }
            if (bytes.size() + size_t(n) > kMaxAnswerBytes) {
                why = "larger than " + std::to_string(kMaxAnswerBytes / 1024) + " KiB";
                break;
            }
            bytes.append(buffer, size_t(n));
        }
    }
    ::close(fd);
    return text;
}

// The body as a JSON object, or the reason it is not one.
std::optional<json> ParseObject(const std::string& body, std::string& why) {
    // The false turns exceptions off: bad input comes back as a discarded value, tested next.
    json value = json::parse(body, nullptr, false);
    if (value.is_discarded()) {
        why = "not JSON";
        return std::nullopt;
    }
    if (!value.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    return value;
}

// ok with empty values means that the defaults apply; not ok means that nothing usable was
// obtained, and the set fetched before stays.
struct FetchResult {
    bool ok = false;
    json values = json::object();
};

// A local source never makes the fetch fail. A missing, unreadable or malformed file gives ok with
// no values, so activating that result also drops values activated earlier.
FetchResult FetchFile(const std::string& source) {
    FetchResult r{.ok = true};
    std::error_code ec;
    if (!fs::exists(source, ec)) {
        Log::Info("remote settings: no file '{}'; the defaults apply", source);
        return r;
    }
    std::string why;
    auto text = ReadFile(source, why);
    // Either step may fail, and the one that does leaves its reason in why for the log line.
    auto values = text ? ParseObject(*text, why) : std::nullopt;
    if (!values) {
        Log::Error("remote settings: '{}' is {}; it is ignored and the defaults apply", source,
                   why);
        return r;
    }
    Log::Info("remote settings: {} values from '{}'", values->size(), source);
    r.values = std::move(*values);
    return r;
}

size_t CollectBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const size_t n = size * count;
    // libcurl takes a count other than n as a write error, so HttpGet returns a reason instead of
    // a cut-off body.
    if (body->size() + n > kMaxAnswerBytes) return 0;  // too big: abort the transfer
    body->append(data, n);
    return n;
}

// libcurl, opened the first time a fetch goes over the network: the settings are local
// by default, and loading libcurl with its twenty libraries cost every start about 7 ms.
struct Curl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) init = nullptr;
    // Calls through these variadic pointers get no argument conversion, so the caller must pass
    // the exact type an option expects, such as 1L rather than 1.
    CURLcode (*setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*getinfo)(CURL*, CURLINFO, ...) = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    decltype(&curl_easy_strerror) strerror = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
};

const Curl* OpenCurl() {
    // A static local is initialised once even with several threads, and a failure is remembered
    // too: without the library, later fetches do not search for it again. The handle is never
    // closed, so the function pointers stay valid.
    static const std::optional<Curl> curl = []() -> std::optional<Curl> {
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return std::nullopt;
        Curl c;
        auto get = [lib](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            return fn != nullptr;
        };
        // One missing function rejects the whole library, so callers never meet a null pointer in
        // a Curl they were given.
        if (!get(c.global_init, "curl_global_init") || !get(c.init, "curl_easy_init") ||
            !get(c.setopt, "curl_easy_setopt") || !get(c.getinfo, "curl_easy_getinfo") ||
            !get(c.cleanup, "curl_easy_cleanup") || !get(c.strerror, "curl_easy_strerror") ||
            !get(c.multi_init, "curl_multi_init") || !get(c.multi_add, "curl_multi_add_handle") ||
            !get(c.multi_remove, "curl_multi_remove_handle") ||
            !get(c.multi_perform, "curl_multi_perform") || !get(c.multi_poll, "curl_multi_poll") ||
            !get(c.multi_info_read, "curl_multi_info_read") ||
            !get(c.multi_cleanup, "curl_multi_cleanup"))
            return std::nullopt;
        // Has to precede the first easy handle; being inside the static's initialiser, it runs
        // once.
        c.global_init(CURL_GLOBAL_DEFAULT);
        return c;
    }();
    return curl ? &*curl : nullptr;
}

// Runs the transfer, looking at the stop flag every kStopCheck: the program's exit never
// waits out the timeout of a server that does not answer.
constexpr int kStopCheckMs = 50;

// Drives one easy handle through a multi handle, because that returns control between steps, where
// the stop flag can be tested. The caller keeps ownership of curl.
CURLcode Perform(const Curl& lib, CURL* curl) {
    CURLM* multi = lib.multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    CURLcode rc = CURLE_OK;
    if (lib.multi_add(multi, curl) != CURLM_OK) rc = CURLE_FAILED_INIT;
    // Starts at 1 so that the loop is entered before multi_perform has counted anything; a handle
    // that could not be added skips the loop.
    int running = rc == CURLE_OK ? 1 : 0;
    while (running > 0) {
        if (lib.multi_perform(multi, &running) != CURLM_OK) {
            rc = CURLE_FAILED_INIT;
            break;
        }
        // Finished: leave before the poll, which could otherwise wait for nothing.
        if (running == 0) break;
        if (S().stop.load()) {
            // No callback set here returns this code, so HttpGet can read it as the program
            // closing.
            rc = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        // Returns early on socket activity and after 50 ms at the latest, which bounds how long a
        // stop request goes unnoticed here.
        lib.multi_poll(multi, nullptr, 0, kStopCheckMs, nullptr);
    }
    // multi_perform only tells whether the driving worked; the transfer's own result, such as a
    // timeout, arrives as a message. An error already in rc is kept.
    int left = 0;
    while (CURLMsg* msg = lib.multi_info_read(multi, &left))
        if (msg->msg == CURLMSG_DONE && rc == CURLE_OK) rc = msg->data.result;
    // Detach before the multi handle goes: HttpGet still asks curl for the status and then frees
    // it.
    lib.multi_remove(multi, curl);
    lib.multi_cleanup(multi);
    return rc;
}

// GETs url; the body on status 200, else the reason.
std::optional<std::string> HttpGet(const std::string& url, std::chrono::milliseconds timeout,
                                   std::string& why) {
    const Curl* lib = OpenCurl();
    if (!lib) {
        why = "libcurl is not installed";
        return std::nullopt;
    }
    CURL* curl = lib->init();
    if (!curl) {
        why = "libcurl could not start";
        return std::nullopt;
    }
    // libcurl keeps the address of body for CollectBody, so it must outlive Perform.
    std::string body;
    const std::string agent = Product::identity().folder + "/" + Application::version();
    lib->setopt(curl, CURLOPT_URL, url.c_str());
    lib->setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Limits redirects as well, so a server cannot send the client on to another scheme such as
    // file.
    lib->setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib->setopt(curl, CURLOPT_MAXREDIRS, 3L);
    lib->setopt(curl, CURLOPT_TIMEOUT_MS, long(timeout.count()));
    lib->setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(timeout.count()));
    // Keeps libcurl from using signals for timeouts, which do not suit a worker thread.
    lib->setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->setopt(curl, CURLOPT_USERAGENT, agent.c_str());
    lib->setopt(curl, CURLOPT_WRITEFUNCTION, &CollectBody);
    lib->setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode rc = Perform(*lib, curl);
    long status = 0;
    // Read before cleanup, which frees the handle and what it knows of the answer.
    lib->getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    lib->cleanup(curl);
    if (rc == CURLE_ABORTED_BY_CALLBACK) {
        why = "ended: the program is closing";
        return std::nullopt;
    }
    if (rc != CURLE_OK) {
        why = lib->strerror(rc);
        return std::nullopt;
    }
    // With redirects followed, this is the status of the last answer. Other success codes, such as
    // 204, count as failure too.
    if (status != 200) {
        why = "HTTP status " + std::to_string(status);
        return std::nullopt;
    }
    return body;
}

// The cached values of url when the cache is younger than maxAge and not expired.
std::optional<json> ReadCache(const fs::path& file, const std::string& url, int64_t maxAge,
                              int64_t& fetchedAt) {
    std::string why;
    auto text = ReadFile(file, why);
    if (!text) return std::nullopt;
    json cache = json::parse(*text, nullptr, false);
    // A cache written for another address is not used after the source changes.
    if (!cache.is_object() || cache.value("source", "") != url || !cache.contains("values") ||
        !cache["values"].is_object())
        return std::nullopt;
    const int64_t now = NowSeconds();
    fetchedAt = cache.value("fetched", int64_t(0));
    // Two limits apply: the expiry stored with the cache and the age this caller accepts. Fetched
    // at 1000 with a lifetime of 3600, it expires at 4600; a caller passing maxAge 600 gets it up
    // to 1599 and is refused at 1600.
    if (now >= cache.value("expires", int64_t(0)) || now - fetchedAt >= maxAge) return std::nullopt;
    return cache["values"];
}

void WriteCache(const fs::path& file, const std::string& url, const json& values,
                std::chrono::seconds lifetime) {
    const int64_t now = NowSeconds();
    json cache = {
        {"source", url}, {"fetched", now}, {"expires", now + lifetime.count()}, {"values", values}};
    // A failed write only costs the cache; FetchUrl still returns the values it received.
    if (std::string error = AtomicFile::Write(file, cache.dump(2) + "\n"); !error.empty())
        Log::Warning("remote settings: cannot write the cache '{}': {}", file.string(), error);
}

fs::path CacheFile(const RemoteSettingsConfig& c) {
    return c.cacheFile.empty() ? XdgDirs::CacheHome() / "remote-settings-cache.json" : c.cacheFile;
}

// Tries up to three sources in order: the cache if younger than cacheExpiration, the network, then
// the cache again up to the configured lifetime. A cacheExpiration of 0 skips the first, yet a
// failed request can still fall back to the stored copy.
FetchResult FetchUrl(const RemoteSettingsConfig& config, const std::string& url,
                     std::chrono::seconds cacheExpiration) {
    const fs::path cacheFile = CacheFile(config);
    const int64_t lifetime = config.cacheLifetime.count();
    int64_t fetchedAt = 0;
    if (cacheExpiration.count() > 0) {
        if (auto cached = ReadCache(cacheFile, url, cacheExpiration.count(), fetchedAt))
            return {true, std::move(*cached)};
    }
    std::string why;
    if (auto body = HttpGet(url, config.timeout, why)) {
        if (auto values = ParseObject(*body, why)) {
            Log::Info("remote settings: {} values from '{}'", values->size(), url);
            WriteCache(cacheFile, url, *values, config.cacheLifetime);
            return {true, std::move(*values)};
        }
        // Reached only when a body came but did not parse, giving for example "the answer is not
        // JSON"; a failed request keeps its own reason.
        why = "the answer is " + why;
    }
    Log::Warning("remote settings: fetching '{}' failed: {}", url, why);
    // At exit the result is no longer needed, so do not spend time on the cache.
    if (S().stop.load()) return {};
    if (auto cached = ReadCache(cacheFile, url, lifetime, fetchedAt)) {
        Log::Info("remote settings: using the copy cached {} s ago", NowSeconds() - fetchedAt);
        return {true, std::move(*cached)};
    }
    return {};
}

}  // namespace

int64_t RemoteValue::AsInt64() const {
    // Must come before the integer test, which is true for unsigned values as well. The JSON
    // library stores a parsed 9223372036854775808 as unsigned, and it would not survive the
    // conversion; here it throws out_of_range.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > uint64_t(INT64_MAX))
            throw std::out_of_range(value.dump() + " does not fit in 64 bits");
        return value.get<int64_t>();
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Converting a double outside the int64 range is undefined, so the bounds stay a little
        // inside it (the maximum is about 9.223e18). 3.0 gives 3, while 3.5 throws.
        if (std::trunc(d) == d && d >= -9.2e18 && d <= 9.2e18) return int64_t(d);
        throw std::invalid_argument(value.dump() + " is not an integer");
    }
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        int64_t v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc::result_out_of_range)
            throw std::out_of_range("\"" + s + "\" does not fit in 64 bits");
        // The whole string must be the number: "42" gives 42, but "42abc", " 42" and "+42" throw
        // invalid_argument.
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return v;
    }
    throw std::invalid_argument(value.dump() + " is not an integer");
}

bool RemoteValue::AsBool() const {
    if (value.is_boolean()) return value.get<bool>();
    // Only 0 and 1 count: 2 throws, and so does 1.0, which is stored as a float.
    if (value.is_number_integer() && (value == 0 || value == 1)) return value == 1;
    if (value.is_string()) {
        std::string s = value.get<std::string>();
        // tolower is undefined for negative values, which a plain char can hold, hence the cast.
        // "TRUE" is accepted this way; "yes" still throws.
        for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (s == "true" || s == "1") return true;
        if (s == "false" || s == "0") return false;
    }
    throw std::invalid_argument(value.dump() + " is not a boolean");
}

void RemoteSettingsClient::Configure(RemoteSettingsConfig config) {
    S().config = std::move(config);
}

const RemoteSettingsConfig& RemoteSettingsClient::config() {
    return S().config;
}

std::string RemoteSettingsClient::source() {
    const auto& c = S().config;
    return c.source.empty() ? (XdgDirs::ConfigHome() / "remote-settings.json").string() : c.source;
}

bool RemoteSettingsClient::sourceIsUrl() {
    return IsUrl(source());
}

void RemoteSettingsClient::FetchAsync(std::chrono::seconds cacheExpiration,
                                      std::function<void(bool ok)> done) {
    // Assigning to a thread that is still joinable calls std::terminate. The caller therefore
    // blocks here until an earlier fetch has ended.
    WaitForWorker();
    RemoteState& s = S();
    const uint64_t generation = s.generation;
    // The configuration and source are copied on the calling thread, so a later Configure cannot
    // change them under the worker.
    s.worker = std::thread([generation, config = s.config, src = source(), cacheExpiration,
                            done = std::move(done)]() mutable {
        FetchResult r = IsUrl(src) ? FetchUrl(config, src, cacheExpiration) : FetchFile(src);
        MainThread::Post([generation, r = std::move(r), done = std::move(done)]() mutable {
            // A fetch started in generation 0 and finishing after a reset made it 1 ends here, and
            // `done` is not called.
            if (S().generation != generation) return;
            // A failed fetch leaves an earlier result that is still waiting for activation.
            if (r.ok) S().fetched = std::move(r.values);
            if (done) done(r.ok);
        });
    });
}

void RemoteSettingsClient::ActivateAsync(std::function<void(bool)> done) {
    const uint64_t generation = S().generation;
    MainThread::Post([generation, done = std::move(done)] {
        RemoteState& s = S();
        if (s.generation != generation) return;
        const bool activated = s.fetched.has_value();
        if (activated) {
            // The new set replaces the old one whole, without merging: a key it lacks goes back to
            // its default.
            s.active = std::move(*s.fetched);
            // Moving out of the value leaves the optional engaged; without the reset, the next
            // activation would report true and install the moved-from object.
            s.fetched.reset();
        }
        if (done) done(activated);
    });
}

RemoteValue RemoteSettingsClient::GetValue(std::string_view key) {
    const json& active = S().active;
    auto it = active.find(std::string(key));
    // A key present with a JSON null still counts as Remote, and AsInt64 or AsBool then throws on
    // it.
    if (it == active.end()) return {ValueSource::Default, json()};
    return {ValueSource::Remote, *it};
}

void RemoteSettingsClient::EndFetch() {
    RemoteState& s = S();
    if (!s.worker.joinable()) return;
    // Perform sees this between polls and gives up; reading a local file does not look at it and
    // simply runs to its end.
    s.stop = true;
    s.worker.join();
    // Cleared only after the join, so the worker cannot miss the request and a later fetch does
    // not start out stopped.
    s.stop = false;
}

// Unlike EndFetch it lets the fetch finish normally, so it can last as long as the request does.
// The values are stored by the posted completion, not by this wait.
void RemoteSettingsClient::WaitForWorker() {
    if (S().worker.joinable()) S().worker.join();
}

}  // namespace engine
