/*
 * Plays feedback sequences in a test world and watches their effects on sound, camera, scale,
 * particles and haptics. The fixture puts a recording audio output into the world, creates a
 * camera and a target object, and collects vibrations from the haptics event. Tests build items
 * with the small helpers, hand them to Sequence, call Play and then run frames, because punches
 * and bursts take time to end.
 */
#include "engine/feedback/FeedbackSequence.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::FeedbackItem;
using Engine::FeedbackKind;
using Engine::FeedbackSequence;
using Engine::Vector3;

class FeedbackSequenceTest : public ::testing::Test {
protected:
  FeedbackSequenceTest() {
    auto recorder = std::make_unique<Engine::NullAudioOutput>();
    // The pointer is taken before ownership moves into the world's audio. It stays usable for the
    // tests as long as the world keeps this output.
    output = recorder.get();
    world.World().Audio().SetOutput(std::move(recorder));
    chime.SetName("Chime");
    chime.tone.duration = 0.3f;
    camera = &world.Create("Camera").AddComponent<Engine::Camera>();
    dollar = &world.Create("Dollar");
    // A rest scale other than one shows whether a punch returns to the object's own scale or just
    // to (1, 1, 1).
    dollar->GetTransform().SetLocalScale({2, 2, 2});
    dollar->GetTransform().SetLocalPosition({0, 1, 5});
    world.World().Haptics().OnVibrate.Subscribe([this](Engine::HapticKind kind) { vibrations.push_back(kind); });
  }

  // Each call creates a new object, so sequences in one test do not share a component.
  FeedbackSequence& Sequence(std::vector<FeedbackItem> items) {
    auto& sequence = world.Create("Feedback").AddComponent<FeedbackSequence>();
    sequence.items = std::move(items);
    return sequence;
  }

  static FeedbackItem Item(FeedbackKind kind) {
    FeedbackItem item;
    item.kind = kind;
    return item;
  }

  FeedbackItem Sound(float volume) {
    FeedbackItem item = Item(FeedbackKind::Sound);
    // The item refers to the fixture's clip, which therefore has to stay alive while the sound is
    // used.
    item.clip = &chime;
    item.volume = volume;
    return item;
  }

  FeedbackItem Punch(float duration) {
    FeedbackItem item = Item(FeedbackKind::ScalePunch);
    // The punch aims at the shared target by default. A test that needs another target overwrites
    // it afterwards.
    item.target = dollar;
    item.strength = {0.5f, 0.5f, 0.5f};
    item.duration = duration;
    return item;
  }

  Testing::TestWorld world;
  Engine::NullAudioOutput* output = nullptr;
  Engine::AudioClip chime;
  Engine::Camera* camera = nullptr;
  Engine::SceneObject* dollar = nullptr;
  std::vector<Engine::HapticKind> vibrations;
};

TEST_F(FeedbackSequenceTest, PlaysEveryItem) {
  FeedbackItem shake = Item(FeedbackKind::CameraShake);
  shake.amplitude = 0.3f;
  FeedbackItem burst = Item(FeedbackKind::Particles);
  burst.count = 12;
  burst.target = dollar;
  burst.duration = 0.5f;
  FeedbackItem buzz = Item(FeedbackKind::Vibration);
  buzz.haptic = Engine::HapticKind::Heavy;
  // The items last for different times: the punch 0.2 s, the burst 0.5 s. The sequence counts as
  // playing until the longest is over.
  FeedbackSequence& sequence = Sequence({Sound(0.7f), shake, burst, Punch(0.2f), buzz});
  EXPECT_FALSE(sequence.IsPlaying());

  sequence.Play();
  EXPECT_TRUE(sequence.IsPlaying());
  ASSERT_EQ(output->Playing().size(), 1u);
  EXPECT_EQ(output->Playing()[0]->clipName, "Chime");
  EXPECT_FLOAT_EQ(output->Playing()[0]->gain, 0.7f);
  EXPECT_TRUE(camera->IsShaking());
  ASSERT_EQ(sequence.Bursts().size(), 1u);
  EXPECT_EQ(sequence.Bursts()[0].count, 12);
  // A burst without a position of its own takes the target's, here (0, 1, 5).
  EXPECT_EQ(sequence.Bursts()[0].position, Vector3(0, 1, 5));
  EXPECT_EQ(vibrations, std::vector<Engine::HapticKind>{Engine::HapticKind::Heavy});

  bool swung = false;
  for (int frame = 0; frame < 12; ++frame) {
    world.Frames(1);
    // Gathered over the frames, because a swinging scale may pass through its rest value on any
    // one of them.
    swung = swung || dollar->GetTransform().LocalScale() != Vector3(2, 2, 2);
  }
  EXPECT_TRUE(swung);
  EXPECT_EQ(dollar->GetTransform().LocalScale(), Vector3(2, 2, 2));  // settled back on its rest scale
  EXPECT_TRUE(sequence.IsPlaying());                                 // the burst lasts 0.5 s
  // Together with the 12 frames above this passes the burst's 0.5 s, so the sequence ends and its
  // burst list empties.
  world.Seconds(0.35);
  EXPECT_FALSE(sequence.IsPlaying());
  EXPECT_TRUE(sequence.Bursts().empty());
}

TEST_F(FeedbackSequenceTest, EffectsMuteSilencesFeedbackSoundsOnly) {
  FeedbackSequence& sequence = Sequence({Sound(1.0f)});
  auto& music = world.Create("Music").AddComponent<Engine::AudioSource>();
  Engine::AudioClip song;
  song.tone.duration = 1.0f;
  // Played before the sequence so that the music is entry 0 of Playing and the feedback sound
  // entry 1.
  music.PlayOneShot(&song);

  world.World().Audio().SetEffectsMuted(true);
  sequence.Play();
  // The muted sound still starts, at gain 0. That is what allows it to be heard when the mute is
  // lifted halfway through.
  ASSERT_EQ(output->Playing().size(), 2u);
  EXPECT_EQ(output->Playing()[0]->gain, 1.0f);  // the source is not on the effects track
  EXPECT_EQ(output->Playing()[1]->gain, 0.0f);

  world.World().Audio().SetEffectsMuted(false);  // a sound still playing is heard again
  EXPECT_EQ(output->Playing()[1]->gain, 1.0f);
  world.World().Audio().SetEffectsMuted(true);
  EXPECT_EQ(output->Playing()[1]->gain, 0.0f);
}

TEST_F(FeedbackSequenceTest, RepeatedPunchesDoNotDrift) {
  FeedbackSequence& sequence = Sequence({Punch(0.5f)});
  for (int play = 0; play < 4; ++play) {
    // Each play begins while the former 0.5 s punch is still swinging. Taking the scale of that
    // moment as the new rest would make the object end at a wrong size.
    sequence.Play();
    world.Frames(5);
  }
  // Confirms that the last punch is still under way, otherwise the check after the wait would
  // prove little.
  EXPECT_NE(dollar->GetTransform().LocalScale(), Vector3(2, 2, 2));
  world.Seconds(0.6);
  EXPECT_EQ(dollar->GetTransform().LocalScale(), Vector3(2, 2, 2));

  sequence.Play();
  world.Frames(3);
  sequence.Object().SetActive(false);  // disabling ends the punch at once, at rest
  EXPECT_EQ(dollar->GetTransform().LocalScale(), Vector3(2, 2, 2));
  // Play on an inactive object must start nothing.
  sequence.Play();
  EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(FeedbackSequenceTest, CloneTargetsItsOwnCopy) {
  Engine::SceneObject& digit = world.Create("Digit");
  Engine::SceneObject& body = world.Create("Body", &digit.GetTransform());
  auto& feedback = digit.AddComponent<FeedbackSequence>();
  FeedbackItem punch = Punch(0.2f);
  punch.target = &body;
  // One punch aims inside the cloned subtree and one outside it, so both outcomes of remapping
  // show up in one list.
  feedback.items = {punch, Punch(0.2f)};

  Engine::SceneObject& copy = world.World().Clone(digit);
  const auto& items = copy.Get<FeedbackSequence>()->items;
  ASSERT_EQ(items.size(), 2u);
  // The reference was remapped to the body under the copy. Still pointing at the original body
  // would make the copy animate someone else's child.
  EXPECT_EQ(items[0].target.Get(), copy.Children()[0].get());
  EXPECT_EQ(items[1].target.Get(), dollar);  // outside the copied subtree: the same object
  EXPECT_FLOAT_EQ(items[0].strength.x, 0.5f);
}

TEST_F(FeedbackSequenceTest, VibrationsFollowTheHapticsSwitch) {
  FeedbackSequence& sequence = Sequence({Item(FeedbackKind::Vibration)});
  world.World().Haptics().SetEnabled(false);
  sequence.Play();
  EXPECT_TRUE(vibrations.empty());
  // A vibration refused by the switch is not counted either, so the counter reads 1 and not 2
  // after the second play.
  EXPECT_EQ(world.World().Haptics().Vibrations(), 0u);
  world.World().Haptics().SetEnabled(true);
  sequence.Play();
  EXPECT_EQ(vibrations.size(), 1u);
  EXPECT_EQ(world.World().Haptics().Vibrations(), 1u);
}

TEST_F(FeedbackSequenceTest, ItemsWithoutTheirPartsAreSkipped) {
  // Disabling the component is enough to take the camera out of use, while the object itself stays
  // active.
  camera->SetEnabled(false);  // no main camera to shake
  FeedbackItem noClip = Item(FeedbackKind::Sound);
  FeedbackItem noTarget = Item(FeedbackKind::ScalePunch);
  FeedbackSequence& sequence = Sequence({noClip, noTarget, Item(FeedbackKind::CameraShake)});
  sequence.Play();
  world.Frames(2);
  EXPECT_TRUE(output->Voices().empty());
  EXPECT_FALSE(camera->IsShaking());
  // Missing parts are an accepted setup, so skipping them must not write a line.
  EXPECT_TRUE(world.LogLines().Lines().empty());
}

}  // namespace
