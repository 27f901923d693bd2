#pragma once
// FBA: the game's one way to the analytics client. Initialize() starts the client once per
// process; its readiness arrives later on the main thread and is announced by
// OnAnalyticsReady. Every event is written to the log with its parameters; an event sent
// before the client is ready is dropped with an error (events are not queued). Event names
// have blanks, "." and "-" turned into "_" ("Level Done-1.2" goes out as Level_Done_1_2);
// parameter names stay as given. No event carries anything that identifies the child.
//
//   FBA::LogEvent("ExamFinished", {FBA::Param("Level", std::to_string(level)),
//                                  FBA::Param("Stars", stars), FBA::Param("Time_s", seconds)});
//   FBA::LogEvent("DISLIKE", "Action", "ShowDialog");
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
class AnalyticsClient;
}

namespace grovekeep {

class FBA {
public:
    // One event parameter: a name with a text or a whole-number value.
    class Param {
    public:
        Param(std::string name, std::string value);
        Param(std::string name, const char* value);
        Param(std::string name, int64_t value);
        Param(std::string name, int value) : Param(std::move(name), int64_t(value)) {}
        const std::string& Name() const { return name_; }
        const std::variant<std::string, int64_t>& Value() const { return value_; }
        // "{name} = {value}".
        std::string ToString() const;

    private:
        std::string name_;
        std::variant<std::string, int64_t> value_;
    };

    // The client reported itself usable.
    static bool IsReady();
    // Raised once, on the main thread, when the client becomes ready.
    static engine::Event<>& OnAnalyticsReady();
    // Starts the client (a second call is logged and ignored). Any thread; the result is
    // continued on the main thread.
    static void Initialize();

    // An event with one text parameter.
    static void LogEvent(std::string_view eventName, std::string paramName, std::string value);
    // An event with its parameters in order.
    static void LogEvent(std::string_view eventName, const std::vector<Param>& parameters);
    // Straight to the client with text parameters: no name normalisation, no readiness
    // check (the start values report). Nothing happens while there is no client.
    static void SendToClient(std::string_view eventName,
                             const std::vector<std::pair<std::string, std::string>>& parameters);

private:
    static bool CheckAnalyticsReady(std::string_view methodName);
    static std::string FormatEventName(std::string_view eventStr);
};

}  // namespace grovekeep
