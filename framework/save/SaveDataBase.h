#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/save/KeyValueStore.h"

namespace Velkor::SaveSystem {

/// A designer-authored value kept between runs under the key `id` + "StoreDataKey".
/// Identifiers must be unique across every kind of saved value: two values with one identifier share a key.
class SaveDataBase : public Engine::Asset {
public:
  /// Designer-set: the identifier the store key is made from.
  std::string id = "SaveData";
  /// Designer-set: when true, every change is written to the store at once.
  bool autoSave = true;

  const std::string& ID() const { return id; }

  /// The store the value loads from and saves to: the world's store, bound when the value is read from the
  /// asset files (so automatic saving writes even when no save-data manager lists the value) and again by the
  /// save-data manager that lists it.
  void UseStore(Engine::KeyValueStore& store) { _store = &store; }

  /// Loads the value from the store (the start value when the key is absent). No event is raised.
  virtual void Setup() = 0;
  /// Writes the value to the store.
  virtual void Save() = 0;

  void Fields(Engine::FieldVisitor& visitor) override;
  /// Binds the world's store; the value is not loaded until a save-data manager sets it up.
  void OnLoaded(Engine::World& world) override;

protected:
  SaveDataBase() = default;

  std::string GetStoreKey() const { return id + "StoreDataKey"; }
  /// The value under the store key, or `startValue` when it is absent or no store is bound yet.
  template <Engine::StoredValue T>
  T LoadStored(T startValue) const {
    return _store != nullptr ? _store->Load(GetStoreKey(), startValue) : startValue;
  }
  /// Writes under the store key; nothing while no store is bound.
  template <Engine::StoredValue T>
  void WriteStored(T value) const {
    if (_store != nullptr) _store->Save(GetStoreKey(), value);
  }

private:
  Engine::KeyValueStore* _store = nullptr;
};

}  // namespace Velkor::SaveSystem
