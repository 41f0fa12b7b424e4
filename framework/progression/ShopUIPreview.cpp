/*
 * Shows the sprite of a shop's selected item and replays a grow-in tween for each item it is
 * given. Enabling subscribes to the shop and shows the current item at once; later changes arrive
 * at Show through the event until disabling.
 */
#include "framework/progression/ShopUIPreview.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "framework/progression/Item.h"
#include "framework/progression/Shop.h"

namespace Velkor::ItemSystem {

namespace {
constexpr float PopDuration = 0.5f;
}  // namespace

void ShopUIPreview::OnEnabled() {
  if (shop == nullptr || !image) {
    World().Log().Error("ShopUIPreview on " + Object().Name() + ": expected both a shop and an image");
    return;
  }
  shop->OnCurrentSelectedItemChanged.Subscribe(this, &ShopUIPreview::Show);
  // The event reports only later changes. Before a first selection this passes null, and Show
  // leaves the picture as it is.
  Show(shop->CurrentSelectedItem());
}

void ShopUIPreview::OnDisabled() {
  if (shop != nullptr) shop->OnCurrentSelectedItemChanged.Unsubscribe(this, &ShopUIPreview::Show);
}

void ShopUIPreview::Show(Item* item) {
  if (item == nullptr || !image) return;
  image->sprite = item->ItemSprite();
  _popTween.Kill();
  // The tween starts from the current scale; a picture already at 1 would not move without this.
  image->GetTransform().SetLocalScale({0, 0, 0});
  _popTween =
      Engine::TransformTweens::LocalScale(image->GetTransform(), {1, 1, 1}, PopDuration).SetEase(Engine::Ease::OutBack);
}

void ShopUIPreview::Fields(Engine::FieldVisitor& visitor) {
  visitor("shop", shop);
  visitor("image", image);
}

}  // namespace Velkor::ItemSystem
