#include "framework/save/SaveDataBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/save/KeyValueStore.h"
#include "framework/save/SaveDataBool.h"
#include "framework/save/SaveDataFloat.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::SaveSystem::SaveDataBool;
using Velkor::SaveSystem::SaveDataFloat;

/// For each kind of saved value: a value other than the default start value, and a value of another
/// stored type to put under its key.
template <class T>
struct Kind;
template <>
struct Kind<SaveDataBool> {
  using Value = bool;
  static constexpr bool other = false;
  static void StoreAnotherType(Engine::KeyValueStore& store, const char* key) { store.Save(key, 0.25f); }
};
template <>
struct Kind<SaveDataFloat> {
  using Value = float;
  static constexpr float other = 0.5f;
  static void StoreAnotherType(Engine::KeyValueStore& store, const char* key) { store.Save(key, true); }
};

template <class T>
class SaveDataBaseTest : public ::testing::Test {
 protected:
  using Value = typename Kind<T>::Value;
  static constexpr const char* key = "VolumeStoreDataKey";

  SaveDataBaseTest() {
    value.id = "Volume";
    value.OnValueChanged.Subscribe([this](Value raised) { events.push_back(raised); });
  }
  Engine::KeyValueStore& Store() { return world.World().Store(); }

  Testing::TestWorld world;
  T value;
  std::vector<Value> events;
};

using Kinds = ::testing::Types<SaveDataBool, SaveDataFloat>;
TYPED_TEST_SUITE(SaveDataBaseTest, Kinds);

TYPED_TEST(SaveDataBaseTest, LoadsTheStartValueOrTheStoredOneWithoutAnEvent) {
  this->value.UseStore(this->Store());
  EXPECT_EQ(this->value.CurrentValue(), typename TestFixture::Value{}) << "nothing until loaded";
  this->value.Setup();
  EXPECT_EQ(this->value.CurrentValue(), this->value.startValue);
  this->Store().Save(this->key, Kind<TypeParam>::other);
  this->value.Setup();
  EXPECT_EQ(this->value.CurrentValue(), Kind<TypeParam>::other);
  EXPECT_TRUE(this->events.empty());
}

TYPED_TEST(SaveDataBaseTest, WithoutAutoSaveAChangeWaitsForSave) {
  this->value.UseStore(this->Store());
  this->value.autoSave = false;
  this->value.Setup();
  this->value.SetValue(Kind<TypeParam>::other);
  EXPECT_EQ(this->events.size(), 1u);
  EXPECT_FALSE(this->Store().HasKey(this->key));
  this->value.Save();
  EXPECT_EQ(this->Store().Load(this->key, this->value.startValue), Kind<TypeParam>::other);
}

TYPED_TEST(SaveDataBaseTest, AKeyHoldingAnotherTypeLoadsTheStartValueWithAnErrorLine) {
  this->value.UseStore(this->Store());
  Kind<TypeParam>::StoreAnotherType(this->Store(), this->key);
  this->value.Setup();
  EXPECT_EQ(this->value.CurrentValue(), this->value.startValue);
  EXPECT_TRUE(this->world.LogLines().Contains(Engine::LogLevel::Error, this->key));
  // The game goes on: the next change replaces the stored value with one of the right type.
  this->value.SetValue(Kind<TypeParam>::other);
  EXPECT_EQ(this->Store().Load(this->key, this->value.startValue), Kind<TypeParam>::other);
}

TYPED_TEST(SaveDataBaseTest, AValueNoManagerListsWorksInMemoryOnly) {
  this->value.Setup();
  EXPECT_EQ(this->value.CurrentValue(), this->value.startValue);
  this->value.SetValue(Kind<TypeParam>::other);
  EXPECT_EQ(this->value.CurrentValue(), Kind<TypeParam>::other);
  EXPECT_EQ(this->events.size(), 1u);
  EXPECT_FALSE(this->Store().HasKey(this->key));
}

}  // namespace
