#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Identifies one playing sound in a backend; 0 is none.
using VoiceId = uint64_t;

// Every sound started, in order: what tests and logs read instead of
// listening. Kept by the Audio facade whatever the backend.
class AudioTimeline {
public:
    struct Entry {
        double time = 0;     // clock seconds at the start (Audio::Now)
        std::string clip;    // clip name
        std::string source;  // name of the object whose source played it
        float volume = 1;    // effective volume at the start: listener and master included
        bool loop = false;
        float pitch = 1;
        double length = 0;                                          // clip length, seconds
        double stopTime = std::numeric_limits<double>::infinity();  // when stopped early
        VoiceId voice = 0;
        // Later changes of the effective volume while it played: (clock seconds, volume).
        std::vector<std::pair<double, float>> volumeChanges;

        // Playing at time t: started, not stopped, and (unless looping) not run out.
        bool PlayingAt(double t) const;
        // The effective volume at time t (the start volume before any change).
        float VolumeAt(double t) const;
    };

    // Adds a started sound.
    void Record(Entry entry);
    // Marks the voice's entry as stopped at `time` (when it was still playing).
    void MarkStopped(VoiceId voice, double time);
    // Records a new effective volume of the voice from `time` on (when it is still playing).
    void MarkVolume(VoiceId voice, float volume, double time);
    const std::vector<Entry>& entries() const { return entries_; }
    // Clip names in start order.
    std::vector<std::string> ClipNames() const;
    // How many times a clip was started.
    int Count(std::string_view clip) const;
    // The last entry of a clip, or nullptr.
    const Entry* Last(std::string_view clip) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
