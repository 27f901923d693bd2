#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioTimeline.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioClip;

// Plays one clip at a time (Play cuts what this source was playing) plus any
// number of overlapping one-shots. Stops when disabled or destroyed.
class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    // 0..1; applies to the playing clip at once.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Playback speed (and pitch) factor, > 0; taken at the next Play.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    // 0 = flat (2D), 1 = positioned (3D). Kept for authors; the game is flat.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    // Play the clip when the source first runs (and when re-enabled); true unless set.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play);

    // Plays the clip from its start, cutting what was playing (one-shots go on).
    // A disabled or inactive source does not play (warning).
    void Play();
    // Stops the clip and the one-shots.
    void Stop();
    // Plays another clip over whatever plays, at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // The clip started by Play is still sounding.
    bool isPlaying() const;
    // Seconds into the playing clip (0 when not playing).
    float time() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float HeardVolume(float scale = 1) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    float spatialBlend_ = 0;
    bool playOnAwake_ = true;
    bool started_ = false;
    bool everPlayed_ = false;
    VoiceId voice_ = 0;
    double voiceStart_ = 0;
    float voicePitch_ = 1;
    std::vector<VoiceId> oneShots_;
};

}  // namespace engine
