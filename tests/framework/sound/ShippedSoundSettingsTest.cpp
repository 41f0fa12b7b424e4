/*
 * Builds the shipped framework design into a scene and checks that stored switch values reach the
 * audio and haptics services. The constructor stores two switches off, loads the scene, samples
 * the effects mute, then runs one frame. The test reads the resulting state, plays sounds through
 * the running sound manager, and turns one switch off to see it take effect and be stored.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/save/KeyValueStore.h"
#include "framework/FrameworkDesign.h"
#include "framework/FrameworkRoot.h"
#include "framework/save/SaveDataBool.h"
#include "framework/sound/SoundManager.h"
#include "tests/framework/FrameworkWorld.h"
#include "tests/framework/sound/RecordAudio.h"

namespace {

using Velkor::SaveSystem::SaveDataBool;
using Velkor::SoundSystem::SoundManager;

/// The game's first scene built from the shipped framework design, with the switches stored off beforehand.
class ShippedSoundSettingsTest : public ::testing::Test {
protected:
  ShippedSoundSettingsTest() : output(Testing::RecordAudio(world.World())) {
    Engine::World& engine = world.World();
    // Stored before the scene is loaded, so loading finds them; the sound key is left out, so that
    // switch shows its start value, on.
    engine.Store().Save("MusicStoreDataKey", false);
    engine.Store().Save("HapticStoreDataKey", false);
    design = engine.Assets().Load<Velkor::FrameworkDesign>("Framework");
    engine.SceneManager().AddScene("Game", [this](Engine::Scene& scene) {
      if (design != nullptr) Velkor::FrameworkRoot::Build(scene, *design);
    });
    engine.SceneManager().LoadScene(0);
    // Sampled before the first frame, because a mute applied wrongly at the start could be put
    // right by then and go unseen.
    effectsMutedAtStart = engine.Audio().EffectsMuted();
    world.Frames(1);
  }
  SaveDataBool& Switch(const char* name) { return *world.World().Assets().Load<SaveDataBool>(name); }

  Testing::FrameworkWorld world;
  Engine::NullAudioOutput& output;
  Velkor::FrameworkDesign* design = nullptr;
  /// Before the first frame: the settings component started after the switches were loaded.
  bool effectsMutedAtStart = true;
};

TEST_F(ShippedSoundSettingsTest, TheSwitchesAreLoadedAndApplied) {
  ASSERT_NE(design, nullptr);
  ASSERT_NE(SoundManager::Instance(), nullptr);
  // The message is built only when the check fails, so `front()` is not called on an empty log.
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, "")) << world.LogLines().Lines().front().text;
  EXPECT_FALSE(Switch("MusicSettings").CurrentValue());
  EXPECT_TRUE(Switch("SoundSettings").CurrentValue());
  EXPECT_FALSE(world.World().Haptics().IsEnabled());
  EXPECT_FALSE(world.World().Audio().EffectsMuted());
  EXPECT_FALSE(effectsMutedAtStart) << "the sound switch reads on from the start, so the effects are never muted";

  ASSERT_EQ(output.Playing().size(), 1u);
  EXPECT_EQ(output.Playing()[0]->clipName, "AmbientLoop");
  EXPECT_TRUE(output.Playing()[0]->loop);
  // Music that is off still plays as a voice, at gain 0, rather than being stopped.
  EXPECT_EQ(output.Playing()[0]->gain, 0.0f) << "music stored off";

  SoundManager::Instance()->TryPlay("Coin");
  EXPECT_EQ(output.Voices().back().clipName, "CoinClip");

  // The sound switch mutes the effect source and the feedbacks' track, and is saved at once.
  Switch("SoundSettings").SetValue(false);
  EXPECT_TRUE(world.World().Audio().EffectsMuted());
  SoundManager::Instance()->Click();
  EXPECT_EQ(output.Voices().back().clipName, "ClickClip");
  EXPECT_EQ(output.Voices().back().gain, 0.0f);
  // The fallback passed here is true, so reading false proves that the key was written.
  EXPECT_FALSE(world.World().Store().Load("SoundStoreDataKey", true));
}

}  // namespace
