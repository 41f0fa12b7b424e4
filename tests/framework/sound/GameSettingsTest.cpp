#include "framework/sound/GameSettings.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "framework/save/SaveDataBool.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

using Velkor::Core::GameSettings;
using Velkor::SaveSystem::SaveDataBool;

class GameSettingsTest : public ::testing::Test {
protected:
  /// The settings component on an object built inactive, so the switches are assigned before it is enabled;
  /// without `withHaptics` the haptics switch is left unassigned.
  GameSettings& Add(bool withHaptics = true) {
    Engine::SceneObject& object = world.Create("Settings");
    object.SetActive(false);
    auto& settings = object.AddComponent<GameSettings>();
    if (withHaptics) settings.hapticSettings = &haptics;
    settings.sfxSettings = &effects;
    object.SetActive(true);
    return settings;
  }
  bool HapticsOn() { return world.World().Haptics().IsEnabled(); }
  bool EffectsMuted() { return world.World().Audio().EffectsMuted(); }

  Testing::FrameworkWorld world;
  SaveDataBool haptics;  // unloaded: false
  SaveDataBool effects;
};

TEST_F(GameSettingsTest, AppliesTheSwitchesWhenEnabledAndOnEveryChange) {
  GameSettings& settings = Add();
  EXPECT_FALSE(HapticsOn());
  EXPECT_TRUE(EffectsMuted());

  haptics.SetValue(true);
  effects.SetValue(true);
  EXPECT_TRUE(HapticsOn());
  EXPECT_FALSE(EffectsMuted());

  settings.SetEnabled(false);
  haptics.SetValue(false);
  effects.SetValue(false);
  EXPECT_TRUE(HapticsOn()) << "disabled: not following";
  EXPECT_FALSE(EffectsMuted());

  settings.SetEnabled(true);
  EXPECT_FALSE(HapticsOn());
  EXPECT_TRUE(EffectsMuted());
}

TEST_F(GameSettingsTest, AMissingSwitchIsReportedOnceAndTheOtherStillApplies) {
  GameSettings& settings = Add(false);
  world.Frames(1);
  settings.SetEnabled(false);
  settings.SetEnabled(true);
  world.Frames(1);
  EXPECT_EQ(world.LogLines().Count("GameSettings on Settings: hapticSettings is not assigned"), 1u);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "hapticSettings is not assigned"));
  EXPECT_TRUE(HapticsOn()) << "left as it was";
  effects.SetValue(true);
  EXPECT_FALSE(EffectsMuted());
}

/// An ordinary component that turns haptics and the feedbacks' effects back on in its first frame.
class ServicesOn : public Engine::Component {
protected:
  void OnFirstFrame() override {
    World().Haptics().SetEnabled(true);
    World().Audio().SetEffectsMuted(false);
  }
};

TEST_F(GameSettingsTest, TheFirstFrameAppliesTheCurrentValuesAgainAfterOrdinaryComponents) {
  Add();
  // Later in the hierarchy, so only the settings' later priority lets them have the last word.
  world.Create("Other").AddComponent<ServicesOn>();
  world.Frames(1);
  EXPECT_FALSE(HapticsOn());
  EXPECT_TRUE(EffectsMuted());
}

}  // namespace
