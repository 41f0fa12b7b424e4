/*
 * Checks how the manager loads, finds and saves a mixed list of saved values. Start fills the list
 * and starts the engine manager, which sets up the module and so loads each value from its key in
 * the store. Lookups then go by id, either to the base type or to a concrete type. The later tests
 * cover repeated ids, empty entries and a data reset, where the list is set up a second time.
 */
#include "framework/save/SaveDataManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/save/KeyValueStore.h"
#include "framework/save/SaveDataBool.h"
#include "framework/save/SaveDataFloat.h"
#include "tests/framework/EngineManagerRig.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

using Velkor::SaveSystem::SaveDataBase;
using Velkor::SaveSystem::SaveDataBool;
using Velkor::SaveSystem::SaveDataFloat;
using Velkor::SaveSystem::SaveDataManager;

class SaveDataManagerTest : public ::testing::Test {
protected:
  // The id makes the store key, so "Sound" is kept under "SoundStoreDataKey". The name is the
  // asset name shown in the conversion error.
  SaveDataManagerTest() {
    sound.id = "Sound";
    sound.SetName("SoundSwitch");
    volume.id = "Volume";
    volume.SetName("VolumeValue");
  }
  /// Starts the framework with these values listed below the engine manager.
  SaveDataManager& Start(std::vector<SaveDataBase*> listed) {
    // The list has to be filled before rig.Start(), because set-up loads the values from it.
    auto& manager = rig.AddModule<SaveDataManager>("SaveData");
    manager.saveData = std::move(listed);
    rig.Start();
    return manager;
  }
  Engine::KeyValueStore& Store() { return world.World().Store(); }

  Testing::FrameworkWorld world;
  Testing::EngineManagerRig rig{world};
  SaveDataBool sound;
  SaveDataFloat volume;
};

TEST_F(SaveDataManagerTest, SetupLoadsEveryValueAndLookupsFindThemById) {
  Store().Save("SoundStoreDataKey", false);
  Store().Save("VolumeStoreDataKey", 0.25f);
  SaveDataManager& manager = Start({&sound, &volume});
  EXPECT_FALSE(sound.CurrentValue());
  EXPECT_EQ(volume.CurrentValue(), 0.25f);

  SaveDataBase* found = nullptr;
  EXPECT_TRUE(manager.TryGetSaveData("Volume", found));
  EXPECT_EQ(found, &volume);
  SaveDataBool* typed = nullptr;
  EXPECT_TRUE(manager.TryGetSaveData("Sound", typed));
  EXPECT_EQ(typed, &sound);

  // Both pointers start out non-null, to show that a failed lookup clears them instead of leaving
  // an old result.
  found = &sound;
  typed = &sound;
  EXPECT_FALSE(manager.TryGetSaveData("Music", found));
  EXPECT_FALSE(manager.TryGetSaveData("Music", typed));
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(typed, nullptr);
}

// A missing id returns false, but an id that exists with another type throws, since the caller
// asked for the wrong class.
TEST_F(SaveDataManagerTest, TheTypedLookupOfAnotherTypeIsAnErrorForTheCaller) {
  SaveDataManager& manager = Start({&sound, &volume});
  SaveDataFloat* wrong = nullptr;
  try {
    manager.TryGetSaveData("Sound", wrong);
    FAIL() << "expected an invalid conversion";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "the saved value \"Sound\" (asset SoundSwitch) is not a SaveDataFloat");
  }
}

// With autoSave off, SetValue changes only the value in memory, and the manager's Save has to
// bring it to the store.
TEST_F(SaveDataManagerTest, SaveWritesEveryValueWhateverItsAutoSave) {
  sound.autoSave = false;
  volume.autoSave = false;
  SaveDataManager& manager = Start({&sound, &volume});
  sound.SetValue(false);
  volume.SetValue(0.5f);
  EXPECT_FALSE(Store().HasKey("SoundStoreDataKey"));

  manager.Save();
  // The default is the opposite of the expected value, so a missing key would fail the check.
  EXPECT_FALSE(Store().Load("SoundStoreDataKey", true));
  EXPECT_EQ(Store().Load("VolumeStoreDataKey", -1.0f), 0.5f);

  // The engine manager saves its modules when the application loses focus.
  volume.SetValue(0.75f);
  world.World().NotifyFocusChanged(false);
  EXPECT_EQ(Store().Load("VolumeStoreDataKey", -1.0f), 0.75f);
}

// Unlike a repeated wallet id, a repeated id here is reported but the value is still loaded and
// saved. Only the lookup prefers the first entry.
TEST_F(SaveDataManagerTest, TwoValuesWithOneIdShareTheKeyAndTheFirstIsFound) {
  SaveDataBool twin;
  twin.id = "Sound";
  twin.SetName("SoundSwitchCopy");
  twin.autoSave = false;
  sound.autoSave = false;
  Store().Save("SoundStoreDataKey", false);
  SaveDataManager& manager = Start({&sound, &twin});

  SaveDataBase* found = nullptr;
  EXPECT_TRUE(manager.TryGetSaveData("Sound", found));
  EXPECT_EQ(found, &sound);
  EXPECT_FALSE(sound.CurrentValue());
  EXPECT_FALSE(twin.CurrentValue());
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "saveData[1] repeats the id \"Sound\""));

  // Both are saved; the one saved last wins in the store.
  sound.SetValue(true);
  // Saving follows the list: `sound` writes true, then `twin` writes its false over it.
  manager.Save();
  EXPECT_FALSE(Store().Load("SoundStoreDataKey", true));
}

TEST_F(SaveDataManagerTest, AnEmptyEntryOrOneListedTwiceIsReportedAndTheRestLoads) {
  Store().Save("VolumeStoreDataKey", 0.5f);
  // Index 1 is empty and index 2 repeats the same object, yet `volume` behind them must still be
  // loaded. Saving `sound` twice does no harm, as both writes carry the same value.
  SaveDataManager& manager = Start({&sound, nullptr, &sound, &volume});
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "saveData[1] is empty"));
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "saveData[2] repeats the id \"Sound\""));
  EXPECT_TRUE(sound.CurrentValue());
  EXPECT_EQ(volume.CurrentValue(), 0.5f);
  SaveDataFloat* found = nullptr;
  EXPECT_TRUE(manager.TryGetSaveData("Volume", found));
  manager.Save();
  EXPECT_TRUE(Store().Load("SoundStoreDataKey", false));
}

TEST_F(SaveDataManagerTest, ADataResetLoadsEveryValueAgainFromTheEmptiedStore) {
  Store().Save("SoundStoreDataKey", false);
  Store().Save("VolumeStoreDataKey", 0.25f);
  SaveDataManager& manager = Start({&sound, &volume});
  // The reset empties the store before the values load again, so they return to their start
  // values, true and 1, and not to the stored false and 0.25. Ids from the first set-up must be
  // forgotten, or each value would be reported as a repeat.
  rig.manager->ResetAllGameData();
  EXPECT_TRUE(sound.CurrentValue());
  EXPECT_EQ(volume.CurrentValue(), 1.0f);
  SaveDataBase* found = nullptr;
  EXPECT_TRUE(manager.TryGetSaveData("Sound", found));
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, "repeats the id"))
      << "a second set-up is no duplicate";
}

}  // namespace
