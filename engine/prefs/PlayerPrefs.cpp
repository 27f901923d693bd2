#include "engine/prefs/PlayerPrefs.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DisplayLoss.h"
#include "engine/platform/XdgDirs.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Value = PrefsFile::Value;

struct PrefsState {
    std::optional<fs::path> path;  // chosen path; default resolved lazily
    fs::path resolved;
    bool loaded = false;
    bool dirty = false;
    bool saveSoon = false;  // a SaveSoon task is posted
    int saveSoonAsked = 0;  // the frame it was asked in
    PrefsFile::Values values;
    std::string refusal;  // why the file is not ours; then nothing is written to it
};

PrefsState& S() {
    static PrefsState state;
    return state;
}

// The path is configuration of the process run; the values are state.
ProcessStateEntry g_reset{"PlayerPrefs", ProcessLayer::Engine, [] {
                              // A save asked for is done, as the frames after would have.
                              if (S().saveSoon && S().dirty) PlayerPrefs::Save();
                              S().saveSoon = false;
                              S().values.clear();
                              S().loaded = false;
                              S().dirty = false;
                              S().refusal.clear();
                          }};

struct ShutdownRegistration {
    ShutdownRegistration() {
        Engine::AddShutdownHook("PlayerPrefs", [] { PlayerPrefs::SaveIfDirty(); });
        // A lost display ends the program without its normal exit; the values still go.
        DisplayLoss::AddFinalSave([] {
            if (!PlayerPrefs::SaveIfDirty())
                Log::Error("PlayerPrefs: the values could not be saved as the program ended");
        });
    }
} g_shutdown;

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

void SetAside(const fs::path& file, const std::string& why) {
    fs::path aside = file;
    aside += ".corrupt-" + Timestamp();
    std::error_code ec;
    // A rename would replace an existing file of that name, so a second bad file within the same
    // second gets -1 after the timestamp, the next one -2.
    for (int n = 1; fs::exists(aside, ec) && n < 100; ++n) {
        aside = file;
        aside += ".corrupt-" + Timestamp() + "-" + std::to_string(n);
    }
    fs::rename(file, aside, ec);
    if (ec)
        Log::Error(
            "PlayerPrefs: '{}' is unreadable ({}) and could not be set aside: {}; starting from "
            "defaults",
            file.string(), why, ec.message());
    else
        Log::Error("PlayerPrefs: '{}' is unreadable ({}); kept as '{}', starting from defaults",
                   file.string(), why, aside.string());
}

void EnsureLoaded() {
    auto& s = S();
    if (s.loaded) return;
    s.loaded = true;
    s.values.clear();
    s.dirty = false;
    s.refusal.clear();
    s.resolved = s.path ? *s.path : PlayerPrefs::DefaultPath();
    std::error_code ec;
    auto status = fs::status(s.resolved, ec);
    if (!fs::exists(status)) return;
    if (!fs::is_regular_file(status)) {
        // A folder (or device) in the file's place is the user's, not ours to set aside.
        Log::Error("PlayerPrefs: '{}' is not a file; starting from defaults, nothing is saved",
                   s.resolved.string());
        return;
    }
    std::string bytes;
    if (!ReadWholeFile(s.resolved, bytes)) {
        Log::Error("PlayerPrefs: cannot read '{}'; starting from defaults", s.resolved.string());
        return;
    }
    nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
    PrefsFile::Values values;
    const bool ours = PrefsFile::LooksOurs(bytes, j);
    if (ours && !j.is_discarded() && PrefsFile::ParseInto(j, values)) {
        s.values = std::move(values);
        return;
    }
    if (ours) {
        SetAside(s.resolved, j.is_discarded() ? "not JSON" : "unexpected layout");
        return;
    }
    // Someone else's file (a mistyped path): neither moved nor written over.
    s.refusal = j.is_discarded() ? "not JSON" : "JSON of another layout";
    Log::Error("PlayerPrefs: '{}' is not a preferences file ({}); it is left as it is",
               s.resolved.string(), s.refusal);
}

template <class T>
const T* Find(std::string_view key) {
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end()) return nullptr;
    // Null for another stored type, so getters handle it like a missing key. The pointer leads
    // into the map and is good only until the entry changes, which is why getters copy the value
    // at once.
    return std::get_if<T>(&it->second);
}

void Put(std::string_view key, Value v) {
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end()) {
        S().values.emplace(std::string(key), std::move(v));
    } else {
        if (it->second == v) return;  // the same value: nothing changed
        it->second = std::move(v);
    }
    S().dirty = true;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int def) {
    const int* v = Find<int>(key);
    return v ? *v : def;
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float def) {
    const float* v = Find<float>(key);
    return v ? *v : def;
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // JSON has no inf or NaN: it would be written as null and lost on the next read.
    if (!std::isfinite(value)) {
        Log::Warning("PlayerPrefs: '{}' = {} is not a finite number; not set", key, value);
        return;
    }
    Put(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(def);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    EnsureLoaded();
    return S().values.find(key) != S().values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end()) return;
    S().values.erase(it);
    S().dirty = true;
}

void PlayerPrefs::DeleteAll() {
    // Without loading first, the next access would read the old values back from the file.
    EnsureLoaded();
    S().values.clear();
    S().dirty = true;
}

bool PlayerPrefs::Save() {
    EnsureLoaded();
    const fs::path& file = S().resolved;
    if (!S().refusal.empty()) {
        Log::Error("PlayerPrefs: cannot save, '{}' is not a preferences file", file.string());
        return false;
    }
    std::error_code ec;
    // The file already holds every value: rewriting it would cost a big file's write and sync.
    if (!S().dirty && fs::is_regular_file(file, ec)) return true;
    std::string data;
    try {
        data = PrefsFile::Serialize(S().values);
    } catch (const nlohmann::json::exception& e) {
        // A string that is not UTF-8 cannot be written as JSON.
        Log::Error("PlayerPrefs: cannot save '{}': {}", file.string(), e.what());
        return false;
    }
    if (std::string error = AtomicFile::Write(file, data); !error.empty()) {
        Log::Error("PlayerPrefs: cannot save '{}': {}", file.string(), error);
        return false;
    }
    S().dirty = false;
    return true;
}

void PlayerPrefs::SaveSoon() {
    S().saveSoonAsked = Time::frameCount();
    if (S().saveSoon) return;
    S().saveSoon = true;
    // Posted tasks run as a frame begins: wait for the start of the frame after the one
    // asked in (a start-up's saves go after the first frame is shown).
    struct Task {
        void operator()() const {
            if (!S().saveSoon) return;
            if (Time::frameCount() <= S().saveSoonAsked + 1) {
                MainThread::Post(Task{});
                return;
            }
            S().saveSoon = false;
            PlayerPrefs::SaveIfDirty();
        }
    };
    MainThread::Post(Task{});
}

bool PlayerPrefs::SaveIfDirty() {
    // An unloaded store has nothing to write, so a run that never used it neither reads nor
    // creates the file at exit.
    if (!S().loaded || !S().dirty) return true;
    return Save();
}

bool PlayerPrefs::dirty() {
    return S().dirty;
}

void PlayerPrefs::SetPath(fs::path file) {
    S().path = std::move(file);
    S().loaded = false;
    S().values.clear();
    S().dirty = false;
}

std::string PlayerPrefs::refusal() {
    EnsureLoaded();
    return S().refusal;
}

const fs::path& PlayerPrefs::path() {
    // Until the file is loaded the path is worked out anew on each call; afterwards it stays the
    // one chosen at load.
    if (!S().loaded) S().resolved = S().path ? *S().path : DefaultPath();
    return S().resolved;
}

fs::path PlayerPrefs::DefaultPath() {
    return XdgDirs::ConfigHome() / "prefs.json";
}

}  // namespace engine
