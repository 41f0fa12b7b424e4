/*
 * Drives one shop entry: it shows an item's picture, price and state, and turns a click into a
 * purchase, a selection or a message. `Setup` binds the slot to its shop and item, and `Refresh`
 * then derives the look from the item's open state and the shop's selection. `Click` pays if
 * needed, unlocks, selects and refreshes, in that order. All image scaling goes through one tween,
 * so a later animation replaces the earlier one.
 */
#include "framework/progression/ShopItemSlot.h"

#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "framework/progression/Item.h"
#include "framework/progression/Shop.h"
#include "framework/progression/Wallet.h"
#include "framework/progression/WalletsManager.h"
#include "framework/sound/SoundData.h"
#include "framework/ui/notifications/NotificationManager.h"

namespace Velkor::ItemSystem {

namespace {
constexpr float SelectedScale = 1.0f;
constexpr float UnselectedScale = 0.75f;
constexpr float SelectedDuration = 0.5f;
constexpr float UnselectedDuration = 0.25f;
constexpr float PurchaseDuration = 0.8f;

/// A price as a float's default text: "20", "2.5".
std::string CostText(float cost) {
  char text[32];
  // Seven significant digits hide the noise of widening a float: 0.1f prints as "0.1", not
  // "0.1000000015".
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(cost));
  return text;
}
}  // namespace

void ShopItemSlot::Setup(Shop& shop, Item& item) {
  if (!unlockButton || !image || !selectedObject) {
    World().Log().Error("ShopItemSlot on " + Object().Name() +
                        ": expected unlockButton, image and selectedObject assigned; the slot shows what it can");
  }
  if (unlockButton) unlockButton->onClick.Subscribe(this, &ShopItemSlot::Click);
  _shop = &shop;
  _item = &item;
  if (nameText) nameText->text = item.ItemName();
  if (image) image->sprite = item.ItemSprite();
  // Despite its name, `costPrefix` is placed after the number.
  if (costText) costText->text = CostText(item.Cost()) + costPrefix;
  Object().SetActive(true);
}

bool ShopItemSlot::IsSelected() const { return _shop != nullptr && _shop->CurrentSelectedItem() == _item; }

void ShopItemSlot::Refresh() {
  if (_item == nullptr) return;
  const bool open = _item->IsOpen().Value();
  // Selection wins over the open state, so a selected item that is still locked gets the
  // `Selected` state, yet keeps the black picture and shows `selectedText`.
  SetNewState(IsSelected() ? State::Selected : open ? State::UnLocked : State::Locked);
  // A locked item shows as a silhouette.
  if (image) image->color = open ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
  if (selectedObject) selectedObject->Object().SetActive(IsSelected());
  if (costText) {
    costText->text = IsSelected() ? selectedText : open ? ownedText : CostText(_item->Cost()) + costPrefix;
  }
}

void ShopItemSlot::Click() {
  if (_item == nullptr || _shop == nullptr) return;
  // Read before `Unlock` changes it; the payment, the "Already Selected" message and the
  // celebration all depend on the state at the moment of the click.
  const bool wasOpen = _item->IsOpen().Value();
  const bool bought = !wasOpen && _item->Cost() > 0.0f;
  // Payment comes first, so a refused one leaves both the item and the selection unchanged. A
  // locked item priced 20 with 50 in the wallet takes 20 and goes on; with 10 it stops here.
  if (!wasOpen && !Pay()) return;
  if (wasOpen && IsSelected()) {
    Notify("Already Selected");
    return;
  }
  // A paid item that already was the selection (a fallback or a stale one) stays selected and shows as open.
  _item->Unlock();
  _shop->Select(_item);
  // Only this slot is redrawn here; the one that lost the selection is not.
  Refresh();
  // Must follow `Refresh`, whose own scale animation would otherwise replace the purchase one.
  // Items that cost nothing open without it.
  if (bought) CelebratePurchase();
}

void ShopItemSlot::CelebratePurchase() {
  if (image) {
    // The image restarts from zero even when `Refresh` saw no state change, as for a paid item
    // that already was the selection.
    image->GetTransform().SetLocalScale({0, 0, 0});
    ScaleImage(SelectedScale, PurchaseDuration, Engine::Ease::OutElastic);
  }
  if (purchaseSound != nullptr) purchaseSound->Play();
}

bool ShopItemSlot::Pay() {
  const float cost = _item->Cost();
  // A price of 0 or less costs nothing; taking a negative one would pay the player.
  if (cost <= 0.0f) return true;
  WalletSystem::WalletsManager* wallets = WalletSystem::WalletsManager::Instance();
  WalletSystem::Wallet* money = wallets != nullptr ? wallets->GetMoneyWallet() : nullptr;
  if (money == nullptr) {
    World().Log().Error("ShopItemSlot on " + Object().Name() +
                        ": no money wallet to pay with; expected a WalletsManager with its money wallet set up");
    return false;
  }
  // Checked ahead of `Remove` so that the player is told why nothing was bought; the result of
  // `Remove` still decides whether the payment counts.
  if (!money->HasAmount(cost)) {
    Notify("No Enough Money!");
    return false;
  }
  return money->Remove(cost, true).Successful;
}

void ShopItemSlot::Notify(std::string_view message) {
  if (auto* notifications = NotificationSystem::NotificationManager::Instance()) {
    notifications->Notify(std::string(message), NotificationSystem::NotificationIconType::Idle, true, 2.0f);
  } else {
    // Without a toast the message still reaches the log.
    World().Log().Info(message);
  }
}

void ShopItemSlot::SetNewState(State newState) {
  // Repeated refreshes in the same state must not restart the animation. Colour and texts are set
  // by `Refresh` itself, so they are updated even then.
  if (newState == _state) return;
  _state = newState;
  switch (newState) {
    case State::Selected:
      if (lockedObject) lockedObject->Object().SetActive(false);
      // A newly selected picture grows from nothing, while the other states scale it from its
      // present size.
      if (image) image->GetTransform().SetLocalScale({0, 0, 0});
      ScaleImage(SelectedScale, SelectedDuration);
      break;
    case State::UnLocked:
    case State::Locked:
      // The two unselected states differ only in whether `lockedObject` is shown.
      if (lockedObject) lockedObject->Object().SetActive(newState == State::Locked);
      ScaleImage(UnselectedScale, UnselectedDuration);
      break;
    case State::None:
      break;
  }
}

void ShopItemSlot::ScaleImage(float end, float duration, Engine::Ease ease) {
  if (!image) return;
  // The previous tween is stopped first, or two of them would write the same scale at once.
  _scaleTween.Kill();
  _scaleTween = Engine::TransformTweens::LocalScale(image->GetTransform(), {end, end, end}, duration)
                    .SetEase(ease)
                    .SetUpdate(realTime);
}

// The shop, the item and the slot's state are left out: `Setup` and `Refresh` provide them at run
// time.
void ShopItemSlot::Fields(Engine::FieldVisitor& visitor) {
  visitor("unlockButton", unlockButton);
  visitor("image", image);
  visitor("selectedObject", selectedObject);
  visitor("lockedObject", lockedObject);
  visitor("nameText", nameText);
  visitor("costText", costText);
  visitor("costPrefix", costPrefix);
  visitor("realTime", realTime);
  visitor("ownedText", ownedText);
  visitor("selectedText", selectedText);
  visitor("purchaseSound", purchaseSound);
}

}  // namespace Velkor::ItemSystem
