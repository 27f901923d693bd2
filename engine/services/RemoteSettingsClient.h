#pragma once
// RemoteSettingsClient: tuning values kept outside the program, local by default. The
// source is a JSON object file ($XDG_CONFIG_HOME/<product>/remote-settings.json unless
// configured) or an http(s) URL, fetched with libcurl on a worker thread with a short
// timeout. A good answer becomes the cache ($XDG_STATE_HOME/<product>/remote-settings-cache.json
// with its source and expiry); when the server fails (no answer, an error status, a body
// that is not a JSON object) the unexpired cache of the same URL stands in for it.
// A missing file means no values; a malformed one, one past 256 KiB (the cap of an answer
// too) or anything that is not a regular file (a FIFO, a device) is logged and gives none. Values
// are read only once activated; a value the source does not hold reads as Default.
//
//   RemoteSettingsClient::FetchAsync(std::chrono::seconds(0), [](bool ok) {  // main thread
//       if (ok) RemoteSettingsClient::ActivateAsync([](bool) { ... });
//   });
//   int64_t days = RemoteSettingsClient::GetValue("Days").AsInt64();   // throws if malformed
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

struct RemoteSettingsConfig {
    std::string source;               // file path or http(s) URL; empty: the default file
    std::filesystem::path cacheFile;  // empty: XdgDirs::CacheHome() / "remote-settings-cache.json"
    std::chrono::milliseconds timeout{4000};            // a whole HTTP exchange
    std::chrono::seconds cacheLifetime{7 * 24 * 3600};  // how long a good answer stands in
};

enum class ValueSource { Static, Default, Remote };

// One key's value with where it came from.
struct RemoteValue {
    ValueSource source = ValueSource::Static;
    nlohmann::json value;
    // An integer (a JSON integer, an integral number or a decimal string); otherwise throws
    // std::invalid_argument or std::out_of_range with a message.
    int64_t AsInt64() const;
    // A JSON boolean, 0 or 1, or "true"/"false"/"1"/"0"; otherwise throws std::invalid_argument.
    bool AsBool() const;
};

class RemoteSettingsClient {
public:
    // Main thread, before a fetch; a ProcessState reset restores the defaults.
    static void Configure(RemoteSettingsConfig config);
    static const RemoteSettingsConfig& config();
    // The source in use and whether it is a URL.
    static std::string source();
    static bool sourceIsUrl();

    // Fetches on a worker thread; `done(ok)` runs on the main thread. With a cache
    // expiration above 0 an unexpired cache is used without asking the server. ok is false
    // only when a URL gave nothing usable and no cache stands in.
    static void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(bool ok)> done);
    // Makes the fetched values the active ones; `done(activated)` runs on the main thread.
    static void ActivateAsync(std::function<void(bool)> done);
    // The active value of key (main thread).
    static RemoteValue GetValue(std::string_view key);
    // Waits for a running fetch to end (tests).
    static void WaitForWorker();
    // Ends a running fetch at once and waits for its thread (exit): a server that does not
    // answer is given up within a few milliseconds; nothing of it is activated.
    static void EndFetch();
};

}  // namespace engine
