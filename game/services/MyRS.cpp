/*
 * Fetches remote settings after analytics is ready and turns them into typed values with a
 * fallback. Control runs from Initialize() through SetupRemoteConfig() to FetchRemoteConfig(),
 * whose nested callbacks activate the values, mark them loaded and raise the event. GetInt(),
 * UpdateValue() and GetBool() all go through ReadRemote(), which yields an empty optional for
 * whatever it cannot read, and the caller then decides what to keep. The progress flags sit in one
 * State that a process reset replaces.
 */
#include "game/services/MyRS.h"

#include <chrono>
#include <climits>
#include <exception>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/services/RemoteSettingsClient.h"
#include "game/services/FBA.h"

namespace grovekeep {

namespace {

using engine::Log;
using engine::RemoteSettingsClient;

struct State {
    bool initializeCalled = false;
    bool initialized = false;
    bool loaded = false;
    engine::Subscription waitForAnalytics;
    std::unique_ptr<engine::Event<>> OnRemoteConfigReady = std::make_unique<engine::Event<>>();
};

State& Raw() {
    static State state;
    return state;
}

// The event is replaced along with the flags, so a reference from OnRemoteConfigReady() does not
// outlive a reset.
const engine::ProcessStateEntry kReset{"MyRS", engine::ProcessLayer::Game, [] { Raw() = State{}; }};

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

// Reads key as T when the source holds it; nullopt otherwise (and logs the outcome).
template <class T, class Read>
std::optional<T> ReadRemote(std::string_view key, T defaultValue, bool showError, Read read) {
    // A lambda, so the default is turned into text only when a log line needs it.
    auto defaultText = [&] {
        if constexpr (std::is_same_v<T, bool>)
            return std::string(BoolText(defaultValue));
        else
            return std::to_string(defaultValue);
    };
    // Tested here although HasRemoteKey() tests it too, so that the log line can also name the
    // default that will be used.
    if (!MyRS::IsReady()) {
        Log::Error("* RS:> NotReady Key: {} == {}", key, defaultText());
        return std::nullopt;
    }
    // HasRemoteKey() catches its own exceptions; this block is for those thrown while fetching or
    // converting the value, which then count as no value.
    try {
        if (MyRS::HasRemoteKey(key)) return read(RemoteSettingsClient::GetValue(key));
        if (showError) {
            if constexpr (std::is_same_v<T, bool>)
                Log::Error("* RS:> NO Key: {}", key);
            else
                Log::Error("* RS:> NO Key: {} == {}", key, defaultText());
        }
    } catch (const std::exception& e) {
        Log::Error("* RS:> ERROR Key: {} == {}, Exception: {}", key, defaultText(), e.what());
    }
    return std::nullopt;
}

std::optional<int> ReadInt(std::string_view key, int defaultValue, bool showError) {
    return ReadRemote<int>(key, defaultValue, showError, [key](const engine::RemoteValue& v) {
        const int64_t wide = v.AsInt64();
        // Clamped while still 64 bits wide, since narrowing first would lose the high bits. A
        // remote 3000000000 becomes 2147483647, differs from the wide value and so logs the
        // warning.
        const int value = int(std::clamp<int64_t>(wide, INT_MIN, INT_MAX));
        if (value != wide)
            Log::Warning("* RS:> {} == {} does not fit 32 bits; clamped to {}", key, wide, value);
        Log::Info("* RS:> {} == {}", key, value);
        return value;
    });
}

}  // namespace

bool MyRS::IsReady() {
    return Raw().initialized && Raw().loaded;
}

engine::Event<>& MyRS::OnRemoteConfigReady() {
    return *Raw().OnRemoteConfigReady;
}

void MyRS::Initialize() {
    State& s = Raw();
    if (s.initializeCalled) return;
    s.initializeCalled = true;
    if (FBA::IsReady()) {
        SetupRemoteConfig();
    } else {
        s.waitForAnalytics = FBA::OnAnalyticsReady().Subscribe([] {
            // Dropped before the set-up starts, so another raise of the analytics event would not
            // start a second fetch.
            Raw().waitForAnalytics.Unsubscribe();
            SetupRemoteConfig();
        });
    }
}

void MyRS::SetupRemoteConfig() {
    // Only half of IsReady(): reads keep giving defaults until loaded is set as well.
    Raw().initialized = true;
    Log::Info("### Remote Config initialized. Starting fetch...");
    FetchRemoteConfig();
}

void MyRS::FetchRemoteConfig() {
    // A cache expiration of 0: the source is always asked.
    RemoteSettingsClient::FetchAsync(std::chrono::seconds(0), [](bool ok) {
        // After a failed fetch loaded stays false and the event is not raised, so reads go on with
        // their defaults. Calling Initialize() again does not retry, because its flag is already
        // taken.
        if (!ok) {
            Log::Error("### Failed to fetch Remote Config.");
            return;
        }
        RemoteSettingsClient::ActivateAsync([](bool) {
            // Set before the raise, so handlers can read the new values straight away.
            Raw().loaded = true;
            Log::Info("### Remote Config fetched and activated successfully.");
            Raw().OnRemoteConfigReady->Raise();
        });
    });
}

bool MyRS::HasRemoteKey(std::string_view key) {
    if (!IsReady()) {
        Log::Error("* RS:> NotReady Key: {}", key);
        return false;
    }
    try {
        // Only a value whose source is Remote counts; one from any other source is treated as a
        // missing key.
        return RemoteSettingsClient::GetValue(key).source == engine::ValueSource::Remote;
    } catch (const std::exception& e) {
        Log::Error("* RS:> ERROR checking key {}: {}", key, e.what());
        return false;
    }
}

int MyRS::GetInt(std::string_view key, int defaultValue, bool showError) {
    return ReadInt(key, defaultValue, showError).value_or(defaultValue);
}

bool MyRS::UpdateValue(std::string_view key, int& value, bool showError) {
    // The current content of value serves as the default, which here only appears in log lines; on
    // failure the variable is not written.
    auto remote = ReadInt(key, value, showError);
    if (!remote) return false;
    value = *remote;
    return true;
}

bool MyRS::GetBool(std::string_view key, bool defaultValue, bool showError) {
    auto remote =
        ReadRemote<bool>(key, defaultValue, showError, [key](const engine::RemoteValue& v) {
            const bool value = v.AsBool();
            Log::Info("* RS:> {} == {}", key, BoolText(value));
            return value;
        });
    return remote.value_or(defaultValue);
}

}  // namespace grovekeep
