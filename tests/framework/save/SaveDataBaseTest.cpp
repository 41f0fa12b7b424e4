#include "framework/save/SaveDataBase.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/save/SaveDataBool.h"
#include "framework/save/SaveDataFloat.h"
#include "tests/framework/save/SavedValueFixture.h"

namespace {

using Velkor::SaveSystem::SaveDataBool;
using Velkor::SaveSystem::SaveDataFloat;

/// For each kind of saved value: a value other than the default start value, one other than the value held
/// before loading, and a value of another stored type to put under its key.
template <class T>
struct Kind;
template <>
struct Kind<SaveDataBool> {
  static constexpr bool other = false;
  static constexpr bool notUnloaded = true;
  static void StoreAnotherType(Engine::KeyValueStore& store, const char* key) { store.Save(key, 0.25f); }
};
template <>
struct Kind<SaveDataFloat> {
  static constexpr float other = 0.5f;
  static constexpr float notUnloaded = 0.5f;
  static void StoreAnotherType(Engine::KeyValueStore& store, const char* key) { store.Save(key, true); }
};

template <class T>
using SaveDataBaseTest = Testing::SavedValueFixture<T>;

using Kinds = ::testing::Types<SaveDataBool, SaveDataFloat>;
TYPED_TEST_SUITE(SaveDataBaseTest, Kinds);

TYPED_TEST(SaveDataBaseTest, LoadsTheStartValueOrTheStoredOneWithoutAnEvent) {
  this->Bind();
  EXPECT_EQ(this->value.CurrentValue(), typename TestFixture::Value{}) << "nothing until loaded";
  this->value.Setup();
  EXPECT_EQ(this->value.CurrentValue(), this->value.startValue);
  this->Store().Save(this->key, Kind<TypeParam>::other);
  this->value.Setup();
  EXPECT_EQ(this->value.CurrentValue(), Kind<TypeParam>::other);
  EXPECT_TRUE(this->events.empty());
}

TYPED_TEST(SaveDataBaseTest, WithoutAutoSaveAChangeWaitsForSave) {
  this->Bind();
  this->value.autoSave = false;
  this->value.Setup();
  this->value.SetValue(Kind<TypeParam>::other);
  EXPECT_EQ(this->events.size(), 1u);
  EXPECT_FALSE(this->Store().HasKey(this->key));
  this->value.Save();
  EXPECT_EQ(this->Store().Load(this->key, this->value.startValue), Kind<TypeParam>::other);
}

TYPED_TEST(SaveDataBaseTest, AKeyHoldingAnotherTypeLoadsTheStartValueWithAnErrorLine) {
  this->Bind();
  Kind<TypeParam>::StoreAnotherType(this->Store(), this->key);
  this->value.Setup();
  EXPECT_EQ(this->value.CurrentValue(), this->value.startValue);
  EXPECT_TRUE(this->world.LogLines().Contains(Engine::LogLevel::Error, this->key));
  // The game goes on: the next change replaces the stored value with one of the right type.
  this->value.SetValue(Kind<TypeParam>::other);
  EXPECT_EQ(this->Store().Load(this->key, this->value.startValue), Kind<TypeParam>::other);
}

TYPED_TEST(SaveDataBaseTest, AValueReadFromTheAssetsButListedByNoManagerIsNeverLoadedAndSavesAtOnce) {
  Engine::Assets& assets = this->world.World().Assets();
  assets.LoadFiles({{"Unlisted.json", std::string(R"({"type": ")") + TypeParam::TypeName +
                                          R"(", "name": "Unlisted", "id": "Volume"})"}});
  TypeParam* unlisted = assets.Load<TypeParam>("Unlisted");
  ASSERT_NE(unlisted, nullptr);
  EXPECT_EQ(unlisted->CurrentValue(), typename TestFixture::Value{}) << "not loaded: not the start value";
  EXPECT_FALSE(this->Store().HasKey(this->key));
  unlisted->SetValue(Kind<TypeParam>::notUnloaded);
  EXPECT_EQ(this->Store().Load(this->key, typename TestFixture::Value{}), Kind<TypeParam>::notUnloaded);
}

TYPED_TEST(SaveDataBaseTest, AValueWithoutAStoreWorksInMemoryOnly) {
  // Made in code rather than read from the assets, and listed by no manager: nothing gives it a store.
  this->value.Setup();
  EXPECT_EQ(this->value.CurrentValue(), this->value.startValue);
  this->value.SetValue(Kind<TypeParam>::other);
  EXPECT_EQ(this->value.CurrentValue(), Kind<TypeParam>::other);
  EXPECT_EQ(this->events.size(), 1u);
  EXPECT_FALSE(this->Store().HasKey(this->key));
}

}  // namespace
