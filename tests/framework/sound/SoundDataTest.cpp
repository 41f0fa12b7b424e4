/*
 * Checks how one sound asset plays through an audio source: the pitch it picks, the volume it
 * passes on and the cases in which it stays silent. The fixture makes a recorder, a clip, a sound
 * and a source; each play leaves its pitch on the source and a voice in the recorder, and the
 * tests compare the two. A last test loads the shipped sounds in a world of its own.
 */
#include "framework/sound/SoundData.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "tests/framework/FrameworkWorld.h"
#include "tests/framework/sound/RecordAudio.h"

namespace {

using Velkor::SoundSystem::SoundData;

class SoundDataTest : public ::testing::Test {
protected:
  SoundDataTest() {
    output = &Testing::RecordAudio(world.World());
    clip.SetName("Coin");
    clip.tone.duration = 0.5f;
    sound.clip = &clip;
    source = &world.Create("Speaker").AddComponent<Engine::AudioSource>();
  }

  Testing::FrameworkWorld world;
  Engine::NullAudioOutput* output = nullptr;
  Engine::AudioClip clip;
  SoundData sound;
  Engine::AudioSource* source = nullptr;
};

TEST_F(SoundDataTest, EachPlayPicksAPitchWithinTheOffsetAndOverlaps) {
  // Both start beyond the opposite end of the range, so the first pitch replaces them both.
  float lowest = 2.0f;
  float highest = 0.0f;
  for (int i = 0; i < 200; ++i) {
    sound.PlayOneShot(source);
    const float pitch = output->Voices().back().pitch;
    lowest = std::min(lowest, pitch);
    highest = std::max(highest, pitch);
  }
  EXPECT_GE(lowest, 0.75f);
  EXPECT_LE(highest, 1.25f);
  // The range 0.75 to 1.25 is 0.5 wide, so an even spread puts about a tenth of the 200 plays,
  // some 20, below 0.8 and as many above 1.2.
  EXPECT_LT(lowest, 0.8f) << "the range is used, not one pitch";
  EXPECT_GT(highest, 1.2f);
  // No frame runs between the plays, yet each one gets a voice of its own.
  EXPECT_EQ(output->Voices().size(), 200u);
  EXPECT_FLOAT_EQ(output->Voices().back().gain, 1.0f);
}

TEST_F(SoundDataTest, APitchIsTheSameForTheSameSeed) {
  // A second world with the same default options, so the first pitch drawn in each must match.
  Testing::FrameworkWorld other;
  auto& otherSource = other.Create("Speaker").AddComponent<Engine::AudioSource>();
  sound.PlayOneShot(source);
  sound.PlayOneShot(&otherSource);
  EXPECT_EQ(source->pitch, otherSource.pitch);
  // Rules out that the pitches match because neither source was changed from 1.
  EXPECT_NE(source->pitch, 1.0f);
}

TEST_F(SoundDataTest, WithoutRandomPitchTheSourceKeepsThePitchItLastHad) {
  // The random play has to come first, as it leaves the pitch that the plain sound then takes
  // over.
  sound.PlayOneShot(source);
  const float randomPitch = source->pitch;
  SoundData plain;
  plain.clip = &clip;
  plain.randomPitch = false;
  plain.volume = 0.5f;
  plain.PlayOneShot(source);
  EXPECT_EQ(output->Voices().back().pitch, randomPitch);
  EXPECT_FLOAT_EQ(output->Voices().back().gain, 0.5f);
}

TEST_F(SoundDataTest, InactiveOrIncompleteSoundsPlayNothing) {
  SoundData inactive;
  inactive.clip = &clip;
  inactive.isActive = false;
  SoundData noClip;
  for (const SoundData* item : {&inactive, &noClip}) item->PlayOneShot(source);
  sound.PlayOneShot(nullptr);
  EXPECT_TRUE(output->Voices().empty());
  // An unchanged pitch shows that the sound gives up before it touches the source.
  EXPECT_EQ(source->pitch, 1.0f);
}

TEST(SoundDataAssetsTest, TheShippedSoundsLoadWithClipsThatPlay) {
  Testing::FrameworkWorld world;
  for (const char* name : {"Click", "Coin", "Step", "Gate", "Win", "Lose"}) {
    SCOPED_TRACE(name);
    const auto* sound = world.World().Assets().Load<SoundData>(name);
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->clip, nullptr);
    EXPECT_GT(sound->clip->Build("content", world.World().Log()).Seconds(), 0.0);
  }
  // The ambient loop is loaded as a bare clip and not as a `SoundData`.
  const auto* ambient = world.World().Assets().Load<Engine::AudioClip>("AmbientLoop");
  ASSERT_NE(ambient, nullptr);
  EXPECT_GT(ambient->tone.duration, 1.0f);
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, "")) << world.LogLines().Lines().front().text;
}

}  // namespace
