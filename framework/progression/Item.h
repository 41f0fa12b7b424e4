#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/WorldContext.h"
#include "engine/events/Event.h"
#include "framework/core/StoreValueSimple.h"

namespace Engine {
class KeyValueStore;
}

namespace Velkor::ItemSystem {

class IItemOwner;

/// Something the player can own and select in a shop. Its open state is kept between runs under
/// `itemName` + "IsOpenKey" + the owner's id, written on every change once an owner has set it up.
class Item : public Engine::Asset {
public:
  Item();
  ~Item() override;

  /// Designer-set. `itemName` is part of the item's keys, so it must be unique per owner.
  std::string itemName = "ItemName";
  std::string itemDescription = "ItemDescription";
  /// The picture's sprite name.
  std::string itemSprite;
  /// A free item is open from set-up on, whatever was saved.
  bool isFree = false;
  /// The price in units of the money wallet.
  float cost = 20.0f;

  /// Raised with true when the item becomes a shop's current selection and with false when it stops being it.
  Engine::Event<bool> OnSelectionEvent;
  /// Raised after any item's open state changed and was saved; one event per world.
  static Engine::Event<Item*, bool>& OnAnyItemIsOpenChanged() { return _onAnyItemIsOpenChanged.Get(); }

  const std::string& ItemName() const { return itemName; }
  const std::string& ItemDescription() const { return itemDescription; }
  const std::string& ItemSprite() const { return itemSprite; }
  bool IsFree() const { return isFree; }
  float Cost() const { return cost; }
  /// The open state: false until set-up; replaced by every set-up, so subscribers of the old one are dropped.
  Core::StoreValueSimple<bool>& IsOpen() { return *_isOpen; }
  const Core::StoreValueSimple<bool>& IsOpen() const { return *_isOpen; }

  /// Keeps the owner and the store and loads the open state; raises and writes nothing.
  virtual void Setup(IItemOwner& itemOwner, Engine::KeyValueStore& store);
  virtual bool CanUnlock() const { return true; }
  /// Opens the item; true unless `CanUnlock` refuses (also when it was open already).
  virtual bool Unlock();
  virtual bool CanLock() const { return true; }
  virtual bool Lock();

  void OnSelect() { OnSelectionEvent.Raise(true); }
  void OnUnSelect() { OnSelectionEvent.Raise(false); }
  /// Removes every subscriber of `OnAnyItemIsOpenChanged`.
  static void ResetEvent() { OnAnyItemIsOpenChanged().Clear(); }

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  virtual std::string GetIsOpenKey() const;
  /// Saves the new state, then tells every listener of `OnAnyItemIsOpenChanged`.
  virtual void OnIsOpenChanged(bool isOpen);
  void Bind(IItemOwner& itemOwner, Engine::KeyValueStore& store);
  /// A new open state holding `isOpen`, raising nothing.
  void CreateIsOpen(bool isOpen);
  /// The open state saved under `GetIsOpenKey()`, false when absent.
  bool LoadIsOpen() const;

  /// The owner's id; empty before set-up.
  std::string OwnerID() const;
  Engine::KeyValueStore* Store() const { return _store; }

private:
  const IItemOwner* _itemOwner = nullptr;
  Engine::KeyValueStore* _store = nullptr;
  std::unique_ptr<Core::StoreValueSimple<bool>> _isOpen;

  static inline Engine::WorldLocal<Engine::Event<Item*, bool>> _onAnyItemIsOpenChanged;
};

}  // namespace Velkor::ItemSystem
