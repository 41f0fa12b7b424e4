/*
 * Keeps an item's open flag in step with the store: `Setup()` binds owner and store, then wraps
 * the loaded flag in an observable whose callback saves each change and raises the shared event.
 * `Unlock()` and `Lock()` only set that observable.
 */
#include "framework/progression/Item.h"

#include "engine/save/KeyValueStore.h"
#include "framework/progression/IItemOwner.h"

namespace Velkor::ItemSystem {

Item::Item() : _isOpen(std::make_unique<Core::StoreValueSimple<bool>>(false)) {}

Item::~Item() = default;

void Item::Setup(IItemOwner& itemOwner, Engine::KeyValueStore& store) {
  Bind(itemOwner, store);
  // A free item starts open whatever was saved. Being a constructor argument, the starting value
  // is neither saved nor broadcast.
  CreateIsOpen(isFree || LoadIsOpen());
}

void Item::Bind(IItemOwner& itemOwner, Engine::KeyValueStore& store) {
  _itemOwner = &itemOwner;
  _store = &store;
}

void Item::CreateIsOpen(bool isOpen) {
  _isOpen = std::make_unique<Core::StoreValueSimple<bool>>(isOpen, [this](bool open) { OnIsOpenChanged(open); });
}

bool Item::LoadIsOpen() const { return _store != nullptr && _store->Load(GetIsOpenKey(), false); }

std::string Item::OwnerID() const { return _itemOwner != nullptr ? _itemOwner->GetItemOwnerID() : std::string(); }

// "Sword" owned by "P1" gives "SwordIsOpenKeyP1", so renaming the item or changing the owner's id
// abandons the saved state.
std::string Item::GetIsOpenKey() const { return itemName + "IsOpenKey" + OwnerID(); }

void Item::OnIsOpenChanged(bool isOpen) {
  if (_store != nullptr) _store->Save(GetIsOpenKey(), isOpen);
  OnAnyItemIsOpenChanged().Raise(this, isOpen);
}

bool Item::Unlock() {
  if (!CanUnlock()) return false;
  _isOpen->SetValue(true);
  return true;
}

bool Item::Lock() {
  if (!CanLock()) return false;
  _isOpen->SetValue(false);
  return true;
}

void Item::Fields(Engine::FieldVisitor& visitor) {
  visitor("itemName", itemName);
  visitor("itemDescription", itemDescription);
  visitor("itemSprite", itemSprite);
  visitor("isFree", isFree);
  visitor("cost", cost);
}

}  // namespace Velkor::ItemSystem
