/*
 * Plays and stops long runs of voices on a null output and checks which of them it still reports.
 * One voice is left playing throughout, so the tests can tell dropping old stopped voices from
 * dropping old voices. The first test uses the default history, the second a history of zero.
 */
#include "engine/audio/NullAudioOutput.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"

namespace {

TEST(NullAudioOutputTest, LongRunsForgetOldStoppedVoicesButKeepPlayingOnes) {
  Engine::NullAudioOutput output;
  Engine::AudioClip clip;
  const auto limit = static_cast<Engine::VoiceId>(Engine::NullAudioOutput::HistoryLimit);
  // Id 1 is the oldest voice and is not stopped, so trimming purely by age would lose it.
  output.Play(1, clip, {0.5f, 1.0f, true, 0.0});  // a loop that plays all along
  for (Engine::VoiceId id = 2; id <= 5 * limit; ++id) {
    output.Play(id, clip, {});
    output.Stop(id);
  }
  // The bound leaves room for twice the limit in stopped voices plus the loop, although 5 * limit
  // - 1 voices were stopped.
  EXPECT_LE(output.Voices().size(), 2 * limit + 1);
  EXPECT_TRUE(output.IsPlaying(1));
  EXPECT_FLOAT_EQ(output.Find(1)->gain, 0.5f);
  output.SetGain(1, 0.25f);
  EXPECT_FLOAT_EQ(output.Find(1)->gain, 0.25f);
  ASSERT_NE(output.Find(5 * limit), nullptr);  // the latest are remembered
  // Ids 4 * limit + 1 to 5 * limit are the last `limit` voices stopped, so this is the oldest one
  // that has to be remembered.
  EXPECT_NE(output.Find(4 * limit + 1), nullptr);
  EXPECT_FALSE(output.IsPlaying(5 * limit));
  EXPECT_EQ(output.Find(2), nullptr);
}

TEST(NullAudioOutputTest, WithoutHistoryOnlyVoicesStillPlayingAreKept) {
  Engine::NullAudioOutput output(0);
  Engine::AudioClip clip;
  output.Play(1, clip, {0.5f, 1.0f, true, 0.0});
  for (Engine::VoiceId id = 2; id <= 100; ++id) {
    output.Play(id, clip, {});
    output.Stop(id);
  }
  output.Play(101, clip, {});
  ASSERT_EQ(output.Voices().size(), 2u);
  EXPECT_TRUE(output.IsPlaying(1));
  EXPECT_TRUE(output.IsPlaying(101));
  // The most recently stopped voice is gone too, so a history of zero keeps not even one.
  EXPECT_EQ(output.Find(100), nullptr);
  output.SetGain(101, 0.25f);
  EXPECT_FLOAT_EQ(output.Find(101)->gain, 0.25f);
}

}  // namespace
