/*
 * Gives each listed value the world's store, loads it and indexes it by id; lookups find nothing
 * until Setup has run. Save walks the list rather than the index, so it also writes entries whose
 * repeated id kept them out of the index.
 */
#include "framework/save/SaveDataManager.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace Velkor::SaveSystem {

void SaveDataManager::Setup(Core::VelkorManager&) {
  Engine::KeyValueStore& store = World().Store();
  // Rebuilt on every set-up (a data reset sets the modules up again); the first entry of an id still wins.
  _saveDataDictionary.clear();
  for (std::size_t index = 0; index < saveData.size(); ++index) {
    SaveDataBase* entry = saveData[index];
    if (entry == nullptr) {
      World().Log().Error("SaveDataManager on " + Object().Name() + ": saveData[" + std::to_string(index) +
                          "] is empty; expected a saved value");
      continue;
    }
    // The store is bound first because loading reads from it; with no store bound, LoadStored
    // would return the start value.
    entry->UseStore(store);
    entry->Setup();
    // A repeated entry is already loaded at this point, so code holding it directly can still read
    // its value; only the lookup by id passes it over.
    auto [found, added] = _saveDataDictionary.try_emplace(entry->ID(), entry);
    if (!added) {
      World().Log().Error("SaveDataManager on " + Object().Name() + ": saveData[" + std::to_string(index) +
                          "] repeats the id \"" + entry->ID() +
                          "\"; expected unique ids (both share one store key, lookups find the first)");
    }
  }
}

void SaveDataManager::Save() {
  for (SaveDataBase* entry : saveData) {
    if (entry != nullptr) entry->Save();
  }
}

bool SaveDataManager::TryGetSaveData(const std::string& id, SaveDataBase*& result) const {
  auto found = _saveDataDictionary.find(id);
  result = found != _saveDataDictionary.end() ? found->second : nullptr;
  return result != nullptr;
}

// Reached when the id exists but the cast to the wanted type fails; an unknown id makes the typed
// lookup return false instead.
void SaveDataManager::ThrowWrongType(const SaveDataBase& entry, std::string_view wanted) {
  throw std::invalid_argument("the saved value \"" + entry.ID() + "\" (asset " + entry.Name() + ") is not a " +
                              std::string(wanted));
}

void SaveDataManager::Fields(Engine::FieldVisitor& visitor) { visitor("saveData", saveData); }

}  // namespace Velkor::SaveSystem
