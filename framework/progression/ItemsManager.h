#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"
#include "framework/core/ISetup.h"
#include "framework/progression/IItemOwner.h"

namespace Velkor::ItemSystem {

class Item;
class Shop;

/// The module that owns every item under the owner id "MainItemsManager", then sets up the shops.
class ItemsManager : public Engine::Component, public Core::ISetup, public IItemOwner {
public:
  /// Designer-set.
  std::vector<Item*> allItems;
  std::vector<Shop*> shops;

  /// The manager set up last, or null.
  static ItemsManager* Instance() { return _instance.Get(); }

  /// Sets up every item, then every shop, so a shop finds its items' open states loaded.
  void Setup(Core::VelkorManager& engine) override;
  Engine::SceneObject& ModuleObject() override { return Object(); }
  std::string GetItemOwnerID() const override { return "MainItemsManager"; }

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  void Report(const std::string& text) const;

  static inline Engine::WorldInstance<ItemsManager> _instance;
};

}  // namespace Velkor::ItemSystem
