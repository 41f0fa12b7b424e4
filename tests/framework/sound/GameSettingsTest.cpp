#include "framework/sound/GameSettings.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "framework/save/SaveDataBool.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::Core::GameSettings;
using Velkor::SaveSystem::SaveDataBool;

class GameSettingsTest : public ::testing::Test {
 protected:
  /// The settings component on an object built inactive, so the switches are assigned before it is enabled.
  GameSettings& Add() {
    Engine::SceneObject& object = world.Create("Settings");
    object.SetActive(false);
    auto& settings = object.AddComponent<GameSettings>();
    settings.hapticSettings = &haptics;
    settings.sfxSettings = &effects;
    object.SetActive(true);
    return settings;
  }
  bool HapticsOn() { return world.World().Haptics().IsEnabled(); }
  bool EffectsMuted() { return world.World().Audio().EffectsMuted(); }

  Testing::TestWorld world;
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

TEST_F(GameSettingsTest, TheFirstFrameAppliesTheCurrentValuesAgain) {
  Add();
  // Something else turned the services back on between enabling and the first frame.
  world.World().Haptics().SetEnabled(true);
  world.World().Audio().SetEffectsMuted(false);
  world.Frames(1);
  EXPECT_FALSE(HapticsOn());
  EXPECT_TRUE(EffectsMuted());
}

}  // namespace
