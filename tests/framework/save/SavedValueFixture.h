#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/save/KeyValueStore.h"
#include "tests/framework/FrameworkWorld.h"

namespace Testing {

/// One saved value of type `T` with the id "Volume" (store key "VolumeStoreDataKey"), every value its event
/// raises, and the world's store. `Bind()` gives the value the store, as the save-data manager that lists it does.
template <class T>
class SavedValueFixture : public ::testing::Test {
protected:
  using Value = decltype(T{}.CurrentValue());
  static constexpr const char* key = "VolumeStoreDataKey";

  SavedValueFixture() {
    value.id = "Volume";
    value.OnValueChanged.Subscribe([this](Value raised) { events.push_back(raised); });
  }
  Engine::KeyValueStore& Store() { return world.World().Store(); }
  void Bind() { value.UseStore(Store()); }

  FrameworkWorld world;
  T value;
  std::vector<Value> events;
};

}  // namespace Testing
