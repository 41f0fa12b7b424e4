/*
 * Checks what is special to a saved switch: setting the value it already has is ignored, and
 * Toggle raises its event before it writes. The fixture binds the value to the store before each
 * test. The last test loads the shipped switch assets and checks their ids and defaults.
 */
#include "framework/save/SaveDataBool.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/save/KeyValueStore.h"
#include "tests/framework/FrameworkWorld.h"
#include "tests/framework/save/SavedValueFixture.h"

namespace {

using Velkor::SaveSystem::SaveDataBool;

class SaveDataBoolTest : public Testing::SavedValueFixture<SaveDataBool> {
protected:
  void SetUp() override { Bind(); }
};

TEST_F(SaveDataBoolTest, SettingTheSameValueDoesNothingAtAll) {
  value.Setup();
  value.SetValue(true);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(Store().HasKey(key));
}

TEST_F(SaveDataBoolTest, ToggleRaisesThenWritesAtOnce) {
  value.Setup();
  // The event comes before the write: the store still holds the old value.
  value.OnValueChanged.Subscribe([this](bool raised) { EXPECT_EQ(Store().Load(key, true), !raised); });
  // The first toggle raises false while the key is still missing, so the handler reads its
  // default, true. The second raises true while false is stored.
  value.Toggle();
  EXPECT_FALSE(value.CurrentValue());
  EXPECT_EQ(events, std::vector<bool>{false});
  EXPECT_FALSE(Store().Load(key, true));
  value.Toggle();
  EXPECT_EQ(events, (std::vector<bool>{false, true}));
  EXPECT_TRUE(Store().Load(key, false));
}

TEST(SaveDataBoolAssetsTest, TheShippedSwitchesHaveUniqueIdsAndStartOn) {
  Testing::FrameworkWorld world;
  std::set<std::string> ids;
  for (const char* name : {"SoundSettings", "MusicSettings", "HapticSettings"}) {
    SCOPED_TRACE(name);
    const auto* value = world.World().Assets().Load<SaveDataBool>(name);
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(value->startValue);
    EXPECT_TRUE(value->autoSave);
    // insert reports false for an id already in the set. Two switches with one id would share a
    // stored value.
    EXPECT_TRUE(ids.insert(value->ID()).second) << value->ID();
  }
}

}  // namespace
