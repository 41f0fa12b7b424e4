/*
 * Keeps an item's progress as a stored number and turns reaching the maximum into an ordinary
 * unlock. Set-up has to come first, because it binds the owner and the store behind the key and
 * every save.
 */
#include "framework/progression/ItemProgressionUnlock.h"

#include "engine/save/KeyValueStore.h"

namespace Velkor::ItemSystem {

void ItemProgressionUnlock::Setup(IItemOwner& itemOwner, Engine::KeyValueStore& store) {
  Bind(itemOwner, store);
  // The key contains the owner's id, hence the binding above. Passing through the setter writes
  // the loaded value straight back.
  SetCurrentProgression(store.Load(GetProgressionsStoreKey(), 0.0f));
  // The saved open state counts too: an item bought before its progress was complete stays bought.
  CreateIsOpen(isFree || maxProgression <= _currentProgression || LoadIsOpen());
}

void ItemProgressionUnlock::AddProgression(float amount) {
  SetCurrentProgression(_currentProgression + amount);
  if (maxProgression <= _currentProgression) Unlock();
}

std::string ItemProgressionUnlock::GetProgressionsStoreKey() const { return itemName + OwnerID() + "Progression"; }

void ItemProgressionUnlock::SetCurrentProgression(float progression) {
  _currentProgression = progression;
  if (Store() != nullptr) Store()->Save(GetProgressionsStoreKey(), progression);
}

void ItemProgressionUnlock::Fields(Engine::FieldVisitor& visitor) {
  Item::Fields(visitor);
  visitor("maxProgression", maxProgression);
}

}  // namespace Velkor::ItemSystem
