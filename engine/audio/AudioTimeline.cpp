/*
 * Answers questions about the sounds started so far by scanning a list kept in start order. Record
 * appends an entry; MarkStopped and MarkVolume later amend the newest entry of a voice, so a sound
 * has to be recorded before they can find it, and PlayingAt decides whether the change still
 * applies.
 */
#include "engine/audio/AudioTimeline.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times are sums of float steps: a sound that ends "at" a frame must not
// linger one more frame for a rounding error.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

bool AudioTimeline::Entry::PlayingAt(double t) const {
    // Both bounds shift by the same 1e-6 s: at t = 0.9999999 a sound with time 1 has started, and
    // one with stopTime 1 has stopped.
    if (t < time - kTimeEpsilon || t >= stopTime - kTimeEpsilon) return false;
    if (loop) return true;
    // A pitch of zero or less counts as 1. At pitch 2 a 3 s clip runs out after 1.5 s.
    const double pitchAbs = pitch > 0 ? pitch : 1;
    return t < time + length / pitchAbs - kTimeEpsilon;
}

void AudioTimeline::Record(Entry entry) {
    entries_.push_back(std::move(entry));
}

void AudioTimeline::MarkStopped(VoiceId voice, double time) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->voice != voice) continue;
        if (it->PlayingAt(time)) it->stopTime = time;
        return;
    }
}

void AudioTimeline::MarkVolume(VoiceId voice, float volume, double time) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->voice != voice) continue;
        if (it->PlayingAt(time)) it->volumeChanges.emplace_back(time, volume);
        return;
    }
}

float AudioTimeline::Entry::VolumeAt(double t) const {
    float v = volume;
    // The last change in the list at or before t wins, which relies on changes being appended in
    // time order.
    for (const auto& [at, changed] : volumeChanges)
        if (at <= t) v = changed;
    return v;
}

std::vector<std::string> AudioTimeline::ClipNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& e : entries_) names.push_back(e.clip);
    return names;
}

int AudioTimeline::Count(std::string_view clip) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const Entry& e) { return e.clip == clip; }));
}

const AudioTimeline::Entry* AudioTimeline::Last(std::string_view clip) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        // Points into entries_, so a later Record or Clear can leave it dangling.
        if (it->clip == clip) return &*it;
    }
    return nullptr;
}

}  // namespace engine
