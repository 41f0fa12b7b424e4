/*
 * Runs one set-up pass over the designer-filled lists of items and shops against the world's
 * store. Bad entries are logged and do not stop the pass: empty ones are skipped, while an item
 * with a repeated name is still set up.
 */
#include "framework/progression/ItemsManager.h"

#include <unordered_set>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/progression/Item.h"
#include "framework/progression/Shop.h"

namespace Velkor::ItemSystem {

void ItemsManager::Setup(Core::VelkorManager&) {
  // The event is static, so subscribers from an earlier set-up would otherwise stay; anyone
  // interested has to subscribe after this.
  Item::ResetEvent();
  _instance = this;
  std::unordered_set<std::string> names;
  for (std::size_t index = 0; index < allItems.size(); ++index) {
    Item* item = allItems[index];
    const std::string place = "allItems[" + std::to_string(index) + "]";
    if (item == nullptr) {
      Report(place + " is empty; expected an item. The other items are set up");
      continue;
    }
    // `insert` yields false for a name already seen, so the first holder goes unreported.
    if (!names.insert(item->ItemName()).second) {
      Report(place + " (" + item->Name() + ") repeats the itemName \"" + item->ItemName() +
             "\"; expected unique names (both share one store key)");
    }
    item->Setup(*this, World().Store());
  }
  for (std::size_t index = 0; index < shops.size(); ++index) {
    if (shops[index] == nullptr) {
      Report("shops[" + std::to_string(index) + "] is empty; expected a shop. The other shops are set up");
      continue;
    }
    shops[index]->SetupShop(World().Store());
  }
}

void ItemsManager::Report(const std::string& text) const {
  World().Log().Error("ItemsManager on " + Object().Name() + ": " + text);
}

void ItemsManager::Fields(Engine::FieldVisitor& visitor) {
  visitor("allItems", allItems);
  visitor("shops", shops);
}

}  // namespace Velkor::ItemSystem
