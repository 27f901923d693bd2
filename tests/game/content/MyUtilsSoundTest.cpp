/*
 * Checks the two ways MyUtils plays sounds, by reading back the audio timeline. PlayClip and
 * PlayClipFromResource make a separate player object for the clip and return its length in
 * seconds, 0 when nothing plays. PlaySound instead uses one shared source on the object that
 * hears, returns that source, and obeys the stored "Sound" volume. Clips come from the fixtures,
 * where "YO" lasts 0.5 seconds and "БА" 0.25.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/content/MyUtils.h"
#include "game/content/WordCardInfo.h"
#include "tests/game/content/GameCoreTest.h"

namespace grovekeep {
namespace {

class MyUtilsSoundTest : public testing::GameCoreTest {
protected:
    // Returns the timeline's own list, so each call also sees entries added since the last one. An
    // entry stays after its sound has stopped, which lets tests read the stop time.
    static const std::vector<engine::AudioTimeline::Entry>& Played() {
        return engine::Audio::timeline().entries();
    }
};

TEST_F(MyUtilsSoundTest, ClipFromResourcePlaysOnAPlayerThatRemovesItself) {
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(MyUtils::PlayClipFromResource("Letters/БА"), 0.25f);
    EXPECT_TRUE(log.Contains("Play sound 0.25 sec., path: Letters/БА"));
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].clip, "БА");
    EXPECT_EQ(Played()[0].source, "PlayClip: БА");
    EXPECT_FLOAT_EQ(Played()[0].volume, 1.0f);
    EXPECT_NE(engine::GameObject::Find("PlayClip: БА"), nullptr);
    // 0.4 seconds is past the clip's 0.25, so the player object must have destroyed itself by
    // then.
    StepSeconds(0.4f);
    EXPECT_EQ(engine::GameObject::Find("PlayClip: БА"), nullptr);
}

TEST_F(MyUtilsSoundTest, MissingSoundsPlayNothing) {
    engine::LogCapture log;
    EXPECT_EQ(MyUtils::PlayClipFromResource("Letters/NONE"), 0.0f);
    EXPECT_EQ(MyUtils::PlayClip(nullptr, false), 0.0f);
    EXPECT_FALSE(MyUtils::PlaySound(nullptr));
    EXPECT_TRUE(Played().empty());
    // This must come before the load below: playing a missing path logs no error, but
    // LoadAudioClipFromRes does log one for the same path.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    EXPECT_EQ(MyUtils::LoadAudioClipFromRes("Letters/NONE"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "# ERROR Utils.LoadAudioFromRes() , path:Letters/NONE"));
    EXPECT_NE(MyUtils::LoadAudioClipFromRes("Letters/YO"), nullptr);
}

TEST_F(MyUtilsSoundTest, LoopingPlayerStays) {
    const auto clip = MyUtils::LoadAudioClipFromRes("Letters/YO");
    // The capture starts after the clip is loaded, so it holds only what playing logs.
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(MyUtils::PlayClip(clip, true), 0.5f);
    EXPECT_TRUE(log.Contains("* PlayClip 0.5 sec."));
    // Three times the clip's length, enough for a player that does not loop to have gone.
    StepSeconds(1.5f);
    EXPECT_NE(engine::GameObject::Find("PlayClip: YO"), nullptr);
    EXPECT_TRUE(Played()[0].loop);
}

TEST_F(MyUtilsSoundTest, SharedPlayerUsesTheListenerAndCutsThePreviousClip) {
    auto* ears = engine::GameObject::Create("ears");
    ears->AddComponent<engine::AudioListener>();
    const auto a = MyUtils::LoadAudioClipFromRes("Letters/YO");
    const auto b = MyUtils::LoadAudioClipFromRes("Letters/БА");
    const auto first = MyUtils::PlaySound(a);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject(), ears);
    EXPECT_TRUE(first->isPlaying());
    // Lets the first clip play for a moment, well short of its 0.5 seconds, before the second one
    // takes over the source.
    StepFrames(2);
    const auto second = MyUtils::PlaySound(b, 0.5f, 1.0f, nullptr);
    EXPECT_EQ(second.get(), first.get());
    ASSERT_EQ(Played().size(), 2u);
    EXPECT_EQ(Played()[1].clip, "БА");
    EXPECT_FLOAT_EQ(Played()[1].volume, 0.5f);
    // Left alone, the first clip would stop no earlier than its start plus its length of 0.5.
    EXPECT_LT(Played()[0].stopTime, Played()[0].time + 0.5);  // cut off
}

TEST_F(MyUtilsSoundTest, StoredSoundZeroSilencesOnlyTheSharedPlayer) {
    // Must be stored before the first sound plays, because the volume is kept from its first read
    // on.
    engine::PlayerPrefs::SetFloat("Sound", 0.0f);
    engine::GameObject::Create("ears")->AddComponent<engine::AudioListener>();
    const auto clip = MyUtils::LoadAudioClipFromRes("Letters/YO");
    EXPECT_FALSE(MyUtils::PlaySound(clip));
    EXPECT_TRUE(Played().empty());
    // This overload takes its volume from the caller, so the stored zero does not reach it and the
    // clip plays at 1.
    EXPECT_TRUE(MyUtils::PlayClip(clip, 1.0f, 1.0f, false));
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_FLOAT_EQ(Played()[0].volume, 1.0f);

    // Read once per process: a later change waits for the next run.
    engine::PlayerPrefs::SetFloat("Sound", 1.0f);
    EXPECT_FLOAT_EQ(MyUtils::soundVolume(), 0.0f);
}

TEST_F(MyUtilsSoundTest, SharedPlayerFindsAListenerOnACameraOrNone) {
    const auto clip = MyUtils::LoadAudioClipFromRes("Letters/YO");
    EXPECT_FALSE(MyUtils::PlaySound(clip));  // no listener, no camera
    auto* cameraObject = engine::GameObject::Create("camera");
    cameraObject->AddComponent<engine::Camera>();
    // A camera without a listener will do: the call adds a listener to it and plays from there.
    const auto source = MyUtils::PlaySound(clip);
    ASSERT_TRUE(source);
    EXPECT_NE(cameraObject->GetComponent<engine::AudioListener>(), nullptr);
    EXPECT_EQ(source->gameObject(), cameraObject);
}

TEST_F(MyUtilsSoundTest, ADestroyedListenerIsLookedUpAgain) {
    const auto clip = MyUtils::LoadAudioClipFromRes("Letters/YO");
    auto* old = engine::GameObject::Create("old ears");
    old->AddComponent<engine::AudioListener>();
    ASSERT_TRUE(MyUtils::PlaySound(clip));
    engine::Destroy(old);
    // Destroy takes effect at the end of the frame, so the listener is really gone only after this
    // step.
    StepFrames(1);
    // With the old listener gone and no camera to fall back on, the call must return nothing
    // instead of using the source it kept.
    EXPECT_FALSE(MyUtils::PlaySound(clip));
    auto* fresh = engine::GameObject::Create("new ears");
    fresh->AddComponent<engine::AudioListener>();
    const auto source = MyUtils::PlaySound(clip);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->gameObject(), fresh);
}

TEST_F(MyUtilsSoundTest, PiecesPlayTheirSound) {
    engine::LogCapture log;
    // The extra parentheses keep the macro from splitting at the comma inside the braces.
    EXPECT_FLOAT_EQ((WordCardInfo::Phonema{"Ё", "Ё"}.PlaySound()), 0.5f);
    EXPECT_TRUE(log.Contains("Phonema.PlaySound(), Sound: Ё t:0.5"));
    // A piece without a sound returns 0 like PlayClipFromResource, but here the miss is logged as
    // an error.
    EXPECT_EQ((WordCardInfo::Phonema{"ж", "ж"}.PlaySound()), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ERROR: Phonema.PlaySound(), Sound: ж t:0"));
}

}  // namespace
}  // namespace grovekeep
