/*
 * Plays clips through an AudioSource in a test world whose audio output is a NullAudioOutput,
 * which records voices for the tests to inspect. Source() puts a configured source into the
 * running scene; play calls then start voices, and advancing the world by frames or seconds moves
 * them on and ends them. Playing() holds the voices that still sound, while Voices() also keeps
 * those that ended, so comparing the two tells a continued voice from a restarted one.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/feedback/FeedbackSequence.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::NullAudioOutput;

// Sets only the name and the duration and leaves the clip unbuilt, so a test can observe when
// something else builds it.
AudioClip Tone(const char* name, float seconds) {
  AudioClip clip;
  clip.SetName(name);
  clip.tone.duration = seconds;
  return clip;
}

class AudioSourceTest : public ::testing::Test {
protected:
  AudioSourceTest() {
    auto recorder = std::make_unique<NullAudioOutput>();
    // The pointer is taken before the move, which hands ownership to the world's audio and leaves
    // `recorder` null.
    output = recorder.get();
    world.World().Audio().SetOutput(std::move(recorder));
  }

  /// A source added to a new object; it starts (and plays on creation) at once in the running scene.
  AudioSource& Source(AudioClip* clip, bool loop = false, bool playOnCreate = false) {
    Engine::SceneObject& object = world.Create("Speaker");
    // The object is inactive while the fields are set. Otherwise the source would start with its
    // default fields, and playing on creation would miss the clip.
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.clip = clip;
    source.loop = loop;
    source.playOnCreate = playOnCreate;
    object.SetActive(true);
    return source;
  }

  Testing::TestWorld world;
  NullAudioOutput* output = nullptr;
  AudioClip click = Tone("Click", 0.1f);
  AudioClip coin = Tone("Coin", 0.5f);
  AudioClip ambient = Tone("Ambient", 2.0f);
};

TEST_F(AudioSourceTest, OneShotsOverlapWithTheirVolumeAndTheSourcePitch) {
  AudioSource& source = Source(nullptr);
  source.volume = 0.5f;
  source.pitch = 1.2f;
  source.PlayOneShot(&coin, 1.5f);
  source.PlayOneShot(&click, 0.5f);
  ASSERT_EQ(output->Playing().size(), 2u);
  EXPECT_EQ(output->Playing()[0]->clipName, "Coin");
  // The source volume times the volume of the call: 0.5 * 1.5 = 0.75, and 0.5 * 0.5 = 0.25 for the
  // click.
  EXPECT_FLOAT_EQ(output->Playing()[0]->gain, 0.75f);
  EXPECT_FLOAT_EQ(output->Playing()[0]->pitch, 1.2f);
  EXPECT_FALSE(output->Playing()[0]->loop);
  EXPECT_EQ(output->Playing()[1]->clipName, "Click");
  EXPECT_FLOAT_EQ(output->Playing()[1]->gain, 0.25f);
  EXPECT_EQ(source.PlayingOneShots(), 2);
  EXPECT_FALSE(source.IsPlaying());  // one-shots are not the source's own clip

  // A later pitch reaches what still plays; the click (0.1 s at pitch 1.2) ends first, the coin later.
  source.pitch = 0.8f;
  // At pitch 0.8 the click needs 0.125 s and the coin 0.625 s. Ten frames of 1/60 s are about
  // 0.167 s, so only the coin is left.
  world.Frames(10);
  EXPECT_EQ(source.PlayingOneShots(), 1);
  EXPECT_FLOAT_EQ(output->Find(1)->pitch, 0.8f);
  world.Seconds(1.0);
  EXPECT_EQ(source.PlayingOneShots(), 0);
  EXPECT_TRUE(output->Playing().empty());
  // Both voices stay on record after they ended.
  EXPECT_EQ(output->Voices().size(), 2u);
}

TEST_F(AudioSourceTest, MutedLoopKeepsPlayingAndKeepsItsPosition) {
  AudioSource& source = Source(&ambient, true);
  source.Play();
  world.Seconds(0.5);
  source.mute = true;
  world.Frames(1);
  ASSERT_EQ(output->Playing().size(), 1u);
  EXPECT_EQ(output->Playing()[0]->gain, 0.0f);
  world.Seconds(2.0);  // past the end of the 2 s clip: the loop wrapped while muted
  EXPECT_TRUE(source.IsPlaying());
  const double position = source.PlaybackTime();
  // 0.5 s, one frame and 2 s add up to about 2.517 s, which wraps in the 2 s clip to about 0.517
  // s.
  EXPECT_NEAR(position, 0.5 + 1 / 60.0, 0.02);
  source.mute = false;
  world.Frames(1);
  ASSERT_EQ(output->Playing().size(), 1u);
  EXPECT_EQ(output->Playing()[0]->gain, 1.0f);
  EXPECT_EQ(output->Voices().size(), 1u);  // unmuting did not restart it
  // One frame further, within a much tighter tolerance than above, so unmuting causes no jump.
  EXPECT_NEAR(source.PlaybackTime(), position + 1 / 60.0, 1e-6);
}

TEST_F(AudioSourceTest, MutedOneShotPlaysSilently) {
  AudioSource& source = Source(nullptr);
  source.mute = true;
  source.PlayOneShot(&click);
  ASSERT_EQ(output->Playing().size(), 1u);
  // Read without running a frame: the voice must start silent, not be silenced later.
  EXPECT_EQ(output->Playing()[0]->gain, 0.0f);
  source.mute = false;  // unmuting later makes it heard; it is not replayed
  world.Frames(1);
  EXPECT_EQ(output->Playing()[0]->gain, 1.0f);
  EXPECT_EQ(output->Voices().size(), 1u);
}

TEST_F(AudioSourceTest, PlaysOnCreationAndStopsWhenDisabled) {
  AudioSource& source = Source(&ambient, true, true);
  EXPECT_TRUE(source.IsPlaying());
  ASSERT_EQ(output->Playing().size(), 1u);
  EXPECT_TRUE(output->Playing()[0]->loop);
  EXPECT_EQ(output->Playing()[0]->clipName, "Ambient");

  // The test advances no frame itself, so disabling and enabling must take effect at once.
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(output->Playing().empty());
  source.Play();  // a disabled source plays nothing
  EXPECT_TRUE(output->Playing().empty());
  source.Object().SetActive(true);  // playing on creation happens on every enabling
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndAClipEndsByItself) {
  AudioSource& source = Source(&coin);
  source.Play();
  world.Seconds(0.25);
  source.Play();
  EXPECT_NEAR(source.PlaybackTime(), 0.0, 1e-9);
  ASSERT_EQ(output->Playing().size(), 1u);
  // The restart uses a second voice, and since only one is playing, the first was stopped.
  EXPECT_EQ(output->Playing()[0]->id, 2u);
  // Counted from the restart this is the full 0.5 s of the coin; afterwards the playback time
  // falls back to 0.
  world.Seconds(0.5);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.PlaybackTime(), 0.0);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
  AudioSource& source = Source(&ambient, true);
  source.Play();
  source.PlayOneShot(&coin);
  // One call covers both the looping clip and the one-shot, again without a frame in between.
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.PlayingOneShots(), 0);
  EXPECT_TRUE(output->Playing().empty());
}

TEST_F(AudioSourceTest, SilentOrMissingClipsPlayNothing) {
  AudioClip broken;
  broken.file = "no/such.wav";
  AudioSource& source = Source(&broken);
  source.Play();
  source.PlayOneShot(nullptr);
  source.PlayOneShot(&broken);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(output->Voices().empty());
  // The source is created with the broken clip and asked to play it twice, yet the failure is
  // logged once.
  EXPECT_EQ(world.LogLines().Count("no/such.wav"), 1u);
}

TEST_F(AudioSourceTest, SourcesAndFeedbacksMakeTheirClipsWhenCreated) {
  Source(&coin);
  Engine::SceneObject& object = world.Create("Feedback");
  object.SetActive(false);
  Engine::FeedbackItem sound;
  sound.kind = Engine::FeedbackKind::Sound;
  sound.clip = &click;
  // The items are set while the object is inactive, so the sequence already has its clip when it
  // is created in the scene.
  object.AddComponent<Engine::FeedbackSequence>().items = {sound};
  object.SetActive(true);
  EXPECT_TRUE(coin.IsBuilt());
  EXPECT_TRUE(click.IsBuilt());
  // No source or feedback uses this clip, which shows that only clips in use are built.
  EXPECT_FALSE(ambient.IsBuilt());
  EXPECT_TRUE(output->Voices().empty());
}

}  // namespace
