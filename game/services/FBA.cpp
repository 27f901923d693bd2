/*
 * Formats events, logs them and hands them to a client pointer that stays null until start-up
 * succeeds. Initialize() takes an atomic flag and asks for a dependency check, whose callback
 * stores the client, marks it ready and raises the event, in that order. LogEvent() writes its log
 * lines first and then drops the event unless both the flag and the pointer are set, while
 * SendToClient() tests the pointer alone. They all share one State, which a process reset puts
 * back to its starting values.
 */
#include "game/services/FBA.h"

#include <atomic>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/services/AnalyticsClient.h"

namespace grovekeep {

namespace {

using engine::Log;

struct State {
    bool analyticsReady = false;
    engine::AnalyticsClient* app = nullptr;
    std::atomic<int> initStarted{0};
    // Held by pointer so that a reset can swap in a fresh event without the old subscribers. The
    // old event is destroyed then, so a reference from OnAnalyticsReady() must not be kept across
    // a reset.
    std::unique_ptr<engine::Event<>> OnAnalyticsReady = std::make_unique<engine::Event<>>();
};

// Built on first use, so it does not depend on the order in which static objects of different
// files are set up.
State& Raw() {
    static State state;
    return state;
}

// The fields are reset one by one because the atomic member makes State impossible to copy or
// move.
const engine::ProcessStateEntry kReset{"FBA", engine::ProcessLayer::Game, [] {
                                           State& s = Raw();
                                           s.analyticsReady = false;
                                           s.app = nullptr;
                                           s.initStarted = 0;
                                           s.OnAnalyticsReady = std::make_unique<engine::Event<>>();
                                       }};

}  // namespace

FBA::Param::Param(std::string name, std::string value)
    : name_(std::move(name)), value_(std::move(value)) {}
// A null text is stored as an empty one, since building a std::string from a null pointer is
// undefined.
FBA::Param::Param(std::string name, const char* value)
    : name_(std::move(name)), value_(std::string(value ? value : "")) {}
FBA::Param::Param(std::string name, int64_t value) : name_(std::move(name)), value_(value) {}

std::string FBA::Param::ToString() const {
    return std::visit(
        [this](const auto& v) {
            // The choice is made at compile time because std::to_string has no overload for text.
            // A parameter "Stars" holding 3 gives "Stars = 3".
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                return name_ + " = " + v;
            else
                return name_ + " = " + std::to_string(v);
        },
        value_);
}

bool FBA::IsReady() {
    return Raw().analyticsReady;
}

engine::Event<>& FBA::OnAnalyticsReady() {
    return *Raw().OnAnalyticsReady;
}

void FBA::Initialize() {
    // exchange returns the old value, so of two racing callers one reads 0 and goes on, and the
    // other reads 1 and leaves. The flag stays taken when the dependency check fails.
    if (Raw().initStarted.exchange(1) == 1) {
        Log::Info("### FBA: Initialize() was already called. Skipping duplicate initialization.");
        return;
    }
    Log::Info("### FBA: Initializing the analytics client...");
    engine::AnalyticsClient::CheckDependencies([](engine::DependencyStatus status) {
        State& s = Raw();
        if (status != engine::DependencyStatus::Available) {
            Log::Error("### FBA: Could not resolve all analytics dependencies: {}",
                       engine::ToString(status));
            return;
        }
        s.app = engine::AnalyticsClient::DefaultInstance();
        s.analyticsReady = true;
        Log::Info(
            "### FBA: Analytics client is ready{}",
            engine::AnalyticsClient::config().enabled ? "" : " (turned off: events are dropped)");
        // Raised last, so a handler that asks IsReady() or logs an event already finds the client
        // in place.
        s.OnAnalyticsReady->Raise();
    });
}

std::string FBA::FormatEventName(std::string_view eventStr) {
    std::string name(eventStr);
    for (char& c : name)
        if (c == ' ' || c == '.' || c == '-') c = '_';
    return name;
}

bool FBA::CheckAnalyticsReady(std::string_view methodName) {
    if (IsReady() && Raw().app) return true;
    Log::Error("### FBA: Analytics client is not ready, skipping {}", methodName);
    return false;
}

void FBA::LogEvent(std::string_view eventName, std::string paramName, std::string value) {
    LogEvent(eventName, std::vector<Param>{Param(std::move(paramName), std::move(value))});
}

void FBA::LogEvent(std::string_view eventName, const std::vector<Param>& parameters) {
    const std::string name = FormatEventName(eventName);
    Log::Info("### FBA.LogEvent: {}", name);
    // Logged before the readiness check, so an event that is dropped still shows up in the log in
    // full.
    for (const Param& p : parameters) Log::Info("fba:  -> {}", p.ToString());
    if (!CheckAnalyticsReady("LogEvent")) return;
    std::vector<engine::AnalyticsClient::Parameter> converted;
    converted.reserve(parameters.size());
    // visit passes on the stored type, so a number reaches the client as a number and not as text.
    for (const Param& p : parameters)
        std::visit([&](const auto& v) { converted.push_back({p.Name(), v}); }, p.Value());
    Raw().app->LogEvent(name, std::move(converted));
}

void FBA::SendToClient(std::string_view eventName,
                       const std::vector<std::pair<std::string, std::string>>& parameters) {
    engine::AnalyticsClient* client = Raw().app;
    if (!client) return;
    std::vector<engine::AnalyticsClient::Parameter> converted;
    converted.reserve(parameters.size());
    for (const auto& [name, value] : parameters) converted.push_back({name, value});
    client->LogEvent(eventName, std::move(converted));
}

}  // namespace grovekeep
