#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "framework/core/ISave.h"
#include "framework/core/ISetup.h"
#include "framework/save/SaveDataBase.h"

namespace Velkor::SaveSystem {

/// The module that loads and saves the designer's saved values and finds them by identifier.
class SaveDataManager : public Engine::Component, public Core::ISetup, public Core::ISave {
public:
  /// Designer-set: the saved values this manager loads and saves, in order.
  std::vector<SaveDataBase*> saveData;

  /// Loads every listed value from the world's store; a duplicated identifier keeps the first entry for lookups.
  void Setup(Core::VelkorManager& engine) override;
  /// Writes every listed value, changed or not.
  void Save() override;
  Engine::SceneObject& ModuleObject() override { return Object(); }

  bool TryGetSaveData(const std::string& id, SaveDataBase*& result) const;
  /// The typed lookup, for a saved-value type with a `TypeName`; an entry of another type throws
  /// `std::invalid_argument`.
  template <class T>
  bool TryGetSaveData(const std::string& id, T*& result) const;

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  [[noreturn]] static void ThrowWrongType(const SaveDataBase& entry, std::string_view wanted);

  std::unordered_map<std::string, SaveDataBase*> _saveDataDictionary;
};

template <class T>
bool SaveDataManager::TryGetSaveData(const std::string& id, T*& result) const {
  SaveDataBase* entry = nullptr;
  result = nullptr;
  if (!TryGetSaveData(id, entry)) return false;
  result = dynamic_cast<T*>(entry);
  if (result == nullptr) ThrowWrongType(*entry, T::TypeName);
  return true;
}

}  // namespace Velkor::SaveSystem
