/*
 * Hands a single item pickup to the player's character, renamed after the item the shop has
 * selected. The first frame, the StartGame action and a selection change during PreGame all end in
 * `Wear`, which reads the selection from the shop afresh each time. Enabling registers both the
 * action listener and the shop subscription, and disabling removes both, so the two methods have
 * to change together.
 */
#include "game/level/ShopItemPickup.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/core/GameActionEvent.h"
#include "framework/progression/Item.h"
#include "framework/progression/Shop.h"
#include "game/core/Character.h"
#include "game/core/LevelManager.h"
#include "game/core/MatchState.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/PickupItem.h"

namespace Ravlin::LevelSystem {

namespace {

/// The number controller of the match manager's character of the player's team, or null.
NumberSystem::CharacterNumberController* PlayersNumberController() {
  Core::LevelManager* level = Core::LevelManager::Instance();
  if (level == nullptr) return nullptr;
  for (const Engine::Ref<Core::Character>& character : level->allCharacters) {
    // Empty entries and characters without a number controller are passed over; the first match in
    // list order wins.
    if (!character) continue;
    auto* number = character->Get<NumberSystem::CharacterNumberController>();
    if (number != nullptr && number->TeamType() == Core::TeamType::Player) return number;
  }
  return nullptr;
}

}  // namespace

void ShopItemPickup::Fields(Engine::FieldVisitor& visitor) {
  visitor("shop", shop);
  visitor("pickup", pickup);
}

void ShopItemPickup::OnEnabled() {
  Velkor::Core::GameActionEvent::AddListener(this);
  if (shop != nullptr) shop->OnCurrentSelectedItemChanged.Subscribe(this, &ShopItemPickup::OnSelectionChanged);
}

void ShopItemPickup::OnDisabled() {
  Velkor::Core::GameActionEvent::RemoveListener(this);
  if (shop != nullptr) shop->OnCurrentSelectedItemChanged.Unsubscribe(this, &ShopItemPickup::OnSelectionChanged);
}

void ShopItemPickup::OnFirstFrame() { Wear(); }

void ShopItemPickup::OnSelectionChanged(Velkor::ItemSystem::Item*) {
  if (Core::CurrentLoopState() != Velkor::GameLoopSystem::GameLoopState::PreGame) return;
  // The old item comes off first because `Wear` returns early for a locked or missing selection,
  // which would otherwise leave the previous item on.
  if (NumberSystem::CharacterNumberController* number = PlayersNumberController()) number->TakeOffItem();
  Wear();
}

void ShopItemPickup::OnActionTriggered(Velkor::Core::GameActionType gameActionType) {
  if (gameActionType == Velkor::Core::GameActionType::StartGame) Wear();
}

void ShopItemPickup::Wear() {
  if (shop == nullptr || !pickup) {
    World().Log().Error("ShopItemPickup on " + Object().Name() +
                        ": expected a shop and an item pickup; no shop item is worn");
    return;
  }
  Velkor::ItemSystem::Item* item = shop->GetCurrentSelectedItem();
  // No selection or a locked one is an ordinary state, so it ends without an error line, unlike
  // the missing references above.
  if (item == nullptr || !item->IsOpen().Value()) return;
  NumberSystem::CharacterNumberController* number = PlayersNumberController();
  if (number == nullptr) {
    World().Log().Error("ShopItemPickup on " + Object().Name() +
                        ": the match manager lists no character of the player's team; no shop item is worn");
    return;
  }
  // The name has to be set before the hand-over, since the character chooses the model to show by
  // it.
  pickup->Object().SetName(item->ItemName());
  number->PickItem(*pickup);
}

}  // namespace Ravlin::LevelSystem
