/*
 * Tests clips, sources, the listener and the master volume, mostly by reading the audio timeline,
 * which records each started sound with its time, volume, loop flag and stop time. A test makes a
 * named source, gives it a clip, plays it and steps engine frames, 60 to the second, so durations
 * turn into frame counts. Clips come from fixture files where format or logging matters and from
 * AudioClip::Create where a name and a length are enough. One test drives the mixer backend
 * directly, on SDL's dummy driver.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::EngineTest;

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The root is the whole fixture folder here, so clip paths begin with "audio/".
        Resources::SetRoot(FixturePath());
    }
    // The source belongs to its new game object; the returned pointer is good only as long as that
    // object lives.
    AudioSource* MakeSource(const char* name) {
        return GameObject::Create(name)->AddComponent<AudioSource>();
    }
};

// How it is used: load a clip, play it on a source, read the timeline.
TEST_F(AudioTest, PlaysAClipAndRecordsIt) {
    auto clip = Resources::Load<AudioClip>("audio/tone_500ms");
    ASSERT_TRUE(clip);
    AudioSource* source = MakeSource("Speaker");
    source->SetClip(clip);
    source->SetVolume(0.5f);
    source->Play();
    ASSERT_EQ(Audio::timeline().entries().size(), 1u);
    const auto& e = Audio::timeline().entries()[0];
    EXPECT_EQ(e.clip, "tone_500ms");
    EXPECT_EQ(e.source, "Speaker");
    EXPECT_FLOAT_EQ(e.volume, 0.5f);
    EXPECT_FALSE(e.loop);
    EXPECT_TRUE(source->isPlaying());
}

// Every sound started says which clip it is (by its resource path) in the log file.
TEST_F(AudioTest, EverySoundPlayedIsLoggedWithItsClip) {
    auto clip = Resources::Load<AudioClip>("audio/tone_500ms");
    ASSERT_TRUE(clip);
    AudioSource* source = MakeSource("Speaker");
    LogCapture log;
    source->SetClip(clip);
    source->Play();
    source->PlayOneShot(clip, 1);
    source->SetLoop(true);
    source->Play();
    // Play and PlayOneShot each log one "play" line, which makes two; the second Play runs with
    // looping on and is logged as "loop" instead.
    EXPECT_EQ(log.Count("audio: play 'audio/tone_500ms' (0.50 s) from Speaker"), 2);
    EXPECT_EQ(log.Count("audio: loop 'audio/tone_500ms' (0.50 s) from Speaker"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "audio: play"));
}

TEST_F(AudioTest, ClipLengthIsExactForWavAndOgg) {
    struct Row {
        const char* path;
        double length;
        int frequency, channels;
    };
    // The last length is a fraction because 1.25 s at 22050 Hz would be 27562.5 samples. The file
    // has 27563, so its exact length is slightly above 1.25 s, and a length rounded to
    // milliseconds would fail.
    for (const Row& r :
         {Row{"audio/tone_500ms", 0.5, 8000, 1}, Row{"audio/stereo8_750ms", 0.75, 8000, 2},
          Row{"audio/tone_1250ms", 27563.0 / 22050.0, 22050, 1}}) {
        SCOPED_TRACE(r.path);
        auto clip = Resources::Load<AudioClip>(r.path);
        ASSERT_TRUE(clip);
        EXPECT_DOUBLE_EQ(clip->lengthExact(), r.length);
        EXPECT_EQ(clip->frequency(), r.frequency);
        EXPECT_EQ(clip->channels(), r.channels);
    }
    const auto all = Resources::LoadAll<AudioClip>("audio");
    ASSERT_EQ(all.size(), 3u);
    // Results are sorted by path, so "stereo8_750ms" precedes the two "tone" clips.
    EXPECT_EQ(all[0]->name(), "stereo8_750ms");
}

TEST_F(AudioTest, BrokenOrMissingFilesGiveNoClip) {
    const auto dir = tempDir();
    std::ofstream(dir / "broken.wav") << "RIFF not really a wave file";
    std::ofstream(dir / "broken.ogg") << "OggS nonsense";
    Resources::SetRoot(dir);
    LogCapture log;
    // Two files answer to this name, a .wav and a .ogg, and neither has valid contents.
    EXPECT_FALSE(Resources::Load<AudioClip>("broken"));
    EXPECT_FALSE(Resources::Load<AudioClip>("missing"));
    EXPECT_TRUE(log.Contains("cannot read"));
}

TEST_F(AudioTest, RecordingBackendAnswersIsPlayingFromTheClock) {
    AudioSource* source = MakeSource("Praise");
    source->SetClip(AudioClip::Create("bravo", 0.5));
    // Sources play on awake by default, at their first frame. This step gets that over with, so
    // the start time read below is that of the explicit Play.
    Engine::Step();
    source->Play();
    const double start = Audio::timeline().entries().back().time;
    int frames = 0;
    // The limit of 100 frames ends the loop if the sound never stops; the count below then fails
    // instead of the test hanging.
    while (source->isPlaying() && frames < 100) {
        Engine::Step();
        ++frames;
    }
    EXPECT_EQ(frames, 30);  // 0.5 s at 60 frames per second
    EXPECT_EQ(source->time(), 0.f);
    EXPECT_TRUE(Audio::timeline().entries().back().PlayingAt(start + 0.49));
    // The end is exclusive: a 0.5 s sound plays at start + 0.49 but no longer at start + 0.5.
    EXPECT_FALSE(Audio::timeline().entries().back().PlayingAt(start + 0.5));

    // Looping plays on until stopped; pitch 2 halves the length.
    source->SetLoop(true);
    source->Play();
    // 87 frames are 1.45 s, which is two full rounds of 0.5 s and 0.45 s of the third.
    Engine::RunFrames(87);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.45, 1e-3);  // 1.45 s into a 0.5 s loop
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    source->SetLoop(false);
    source->SetPitch(2);
    source->Play();
    // At pitch 2 the 0.5 s clip lasts 0.25 s, which is 15 frames.
    Engine::RunFrames(15);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, NewClipOnASourceCutsTheOldOne) {
    AudioSource* shared = MakeSource("Listener");
    shared->SetClip(AudioClip::Create("first", 2.0));
    shared->Play();
    Engine::RunFrames(6);
    shared->SetClip(AudioClip::Create("second", 1.0));
    shared->Play();
    const auto* first = Audio::timeline().Last("first");
    const auto* second = Audio::timeline().Last("second");
    ASSERT_TRUE(first && second);
    // Six frames are 0.1 s, so the first sound is recorded as stopped when the second began, not
    // after its full 2 s.
    EXPECT_NEAR(first->stopTime, first->time + 0.1, 1e-4);
    EXPECT_FALSE(first->PlayingAt(second->time));
    EXPECT_TRUE(shared->isPlaying());

    // One-shots overlap freely and do not count as the source's clip.
    shared->Stop();
    shared->PlayOneShot(AudioClip::Create("pop", 1.0), 0.5f);
    shared->PlayOneShot(AudioClip::Create("pop", 1.0), 0.5f);
    EXPECT_EQ(Audio::timeline().Count("pop"), 2);
    // The source's own clip was stopped, so this stays false although two one-shots have just
    // started.
    EXPECT_FALSE(shared->isPlaying());
}

TEST_F(AudioTest, ListenerVolumeDisableAndDestroy) {
    AudioListener::SetVolume(0.5f);
    AudioSource* a = MakeSource("A");
    a->SetClip(AudioClip::Create("hum", 5.0));
    a->SetVolume(0.8f);
    a->Play();
    // The recorded volume is the product of the source's and the listener's: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(Audio::timeline().entries().back().volume, 0.4f);
    a->SetEnabled(false);
    EXPECT_FALSE(a->isPlaying());
    {
        LogCapture log;
        // Playing on a disabled source is refused with a log message and does not throw.
        a->Play();
        EXPECT_FALSE(a->isPlaying());
        EXPECT_TRUE(log.Contains("cannot play while disabled"));
    }

    AudioSource* b = MakeSource("B");
    b->SetClip(AudioClip::Create("buzz", 5.0));
    b->Play();
    Destroy(b->gameObject());
    Engine::Step();
    // Left alone, the 5 s clip would end near 5 s; a stop time below 1 shows that destroying the
    // object cut it.
    EXPECT_LT(Audio::timeline().Last("buzz")->stopTime, 1.0);
}

TEST_F(AudioTest, PlayOnAwakeStartsAtTheFirstFrame) {
    AudioSource* s = MakeSource("Auto");
    s->SetClip(AudioClip::Create("tune", 1.0));
    // Setting the clip starts nothing by itself; the sound begins with the first step.
    EXPECT_EQ(Audio::timeline().Count("tune"), 0);
    Engine::Step();
    EXPECT_EQ(Audio::timeline().Count("tune"), 1);
    AudioSource* quiet = MakeSource("Quiet");
    // The flag has to be cleared before the first step, as that is when the source would start.
    quiet->SetPlayOnAwake(false);
    quiet->SetClip(AudioClip::Create("hush", 1.0));
    Engine::Step();
    EXPECT_EQ(Audio::timeline().Count("hush"), 0);
}

// The window backend, on SDL's dummy audio driver: plays, grows channels, mutes.
TEST_F(AudioTest, MixerBackendGrowsChannelsForEverySound) {
    // Must come before Open, because SDL reads the variable when its audio starts; the final 1
    // replaces a value already set.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = MixerAudioBackend::Open(true);
    ASSERT_TRUE(mixer) << "no dummy audio driver";
    auto clip = Resources::Load<AudioClip>("audio/tone_1250ms");
    ASSERT_TRUE(clip);
    std::vector<VoiceId> voices;
    // The voices loop, so none can run out while the others are being started, and all 40 need a
    // channel at the same time.
    for (int i = 0; i < 40; ++i) voices.push_back(mixer->Start(*clip, 1, 1, true, 0));
    EXPECT_GE(mixer->channelCount(), 40);
    for (VoiceId v : voices) EXPECT_TRUE(mixer->IsPlaying(v, 0));
    // Stopping a single voice ends that one only by its id; voices[0] keeps running until StopAll
    // below.
    mixer->Stop(voices[3], 0);
    EXPECT_FALSE(mixer->IsPlaying(voices[3], 0));
    const VoiceId pitched = mixer->Start(*clip, 1, 1.5f, false, 0);
    EXPECT_TRUE(mixer->IsPlaying(pitched, 0));
    // This clip was created from a name and a length, without a file, and the mixer must still
    // report it as playing.
    const VoiceId silent = mixer->Start(*AudioClip::Create("code", 0.5), 1, 1, false, 0);
    EXPECT_TRUE(mixer->IsPlaying(silent, 0));
    mixer->StopAll(0);
    EXPECT_FALSE(mixer->IsPlaying(voices[0], 0));
}

// The master volume: every sound is heard times it, those playing change at once (the
// timeline says from when), and a source's own change keeps it applied.
TEST_F(AudioTest, TheMasterVolumeScalesEverySoundAtOnce) {
    auto clip = Resources::Load<AudioClip>("audio/tone_500ms");
    ASSERT_TRUE(clip);
    AudioSource* playing = MakeSource("Playing");
    playing->SetClip(clip);
    playing->SetLoop(true);
    playing->SetVolume(0.8f);
    playing->Play();
    EXPECT_FLOAT_EQ(Audio::timeline().Last("tone_500ms")->volume, 0.8f);

    StepFrames(2);
    Audio::SetMasterVolume(0.5f);
    // Read in the same frame as the change, so it is the moment from which the new volume counts:
    // just before it the entry says 0.8, at it 0.8 * 0.5 = 0.4.
    const double halfAt = Audio::Now();
    StepFrames(2);
    Audio::SetMasterVolume(0);
    const double silentAt = Audio::Now();
    StepFrames(2);
    playing->SetVolume(1);  // the source's own change stays silent
    // The entry keeps its volume history, so one pointer can be asked about past moments, and it
    // also shows the later master change.
    const auto* entry = Audio::timeline().Last("tone_500ms");
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(entry->VolumeAt(halfAt - 1e-6), 0.8f);
    EXPECT_FLOAT_EQ(entry->VolumeAt(halfAt), 0.4f);
    EXPECT_FLOAT_EQ(entry->VolumeAt(silentAt), 0);
    EXPECT_FLOAT_EQ(entry->VolumeAt(Audio::Now()), 0);

    Audio::SetMasterVolume(0.25f);
    // The source's own volume was set to 1 while the master was 0. It was remembered, so raising
    // the master gives 1 * 0.25.
    EXPECT_FLOAT_EQ(entry->VolumeAt(Audio::Now()), 0.25f) << "its own 1, times the master";
    AudioSource* later = MakeSource("Later");
    later->SetClip(clip);
    later->SetVolume(0.8f);
    later->Play();
    // A sound started later takes the current master too: 0.8 * 0.25 = 0.2.
    EXPECT_FLOAT_EQ(Audio::timeline().entries().back().volume, 0.2f);
    Audio::SetMasterVolume(7);
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 1) << "clamped";
}

}  // namespace
}  // namespace engine
