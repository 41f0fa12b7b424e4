/*
 * Exposes the settings every saved value shares and binds the value to its world's store.
 */
#include "framework/save/SaveDataBase.h"

#include "engine/world/World.h"

namespace Velkor::SaveSystem {

void SaveDataBase::Fields(Engine::FieldVisitor& visitor) {
  visitor("id", id);
  visitor("autoSave", autoSave);
}

void SaveDataBase::OnLoaded(Engine::World& world) { UseStore(world.Store()); }

}  // namespace Velkor::SaveSystem
