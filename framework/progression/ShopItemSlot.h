#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class Image;
class TextLabel;
}  // namespace Engine

namespace Velkor::SoundSystem {
class SoundData;
}

namespace Velkor::ItemSystem {

class Item;
class Shop;

/// One item on the shop screen: its picture, its name, and its price while it is locked (what it is once owned:
/// owned, or selected); a tap buys a locked item from the money wallet and selects it, with a pop of its picture
/// and the purchase sound, or selects an open one.
class ShopItemSlot : public Engine::Component {
public:
  enum class State : std::int32_t { None = 0, Locked = 1, UnLocked = 2, Selected = 3 };

  /// Designer-set; the button, the image and the selection marker are required.
  Engine::Ref<Engine::Button> unlockButton;
  /// The item's picture, tinted and scaled by the state.
  Engine::Ref<Engine::Image> image;
  /// Shown only on the selected item's slot.
  Engine::Ref<Engine::Image> selectedObject;
  /// Shown only while the item is locked; optional.
  Engine::Ref<Engine::Image> lockedObject;
  Engine::Ref<Engine::TextLabel> nameText;
  Engine::Ref<Engine::TextLabel> costText;
  /// Written after the price.
  std::string costPrefix = " $";
  /// Designer-set: the picture's pops run on real time, so a shop on a screen opened while the game is paused shows
  /// its selected item at once; otherwise on the game clock.
  bool realTime = false;
  /// Shown in place of the price once the item is open, and once it is the selection.
  std::string ownedText = "Owned";
  std::string selectedText = "Selected";
  /// Played when the item is bought; optional.
  const SoundSystem::SoundData* purchaseSound = nullptr;

  /// Shows `item` of `shop` and listens to the button; activates the slot. `Refresh` sets the state.
  void Setup(Shop& shop, Item& item);
  bool IsSelected() const;
  /// Applies the state (selected, open or locked), the tint and the price or what stands in its place; the picture
  /// animates only on a change of state.
  void Refresh();
  State CurrentState() const { return _state; }
  Item* GetItem() const { return _item; }

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  void Click();
  /// Pays for a locked item; false (with the toast's message when money is short) when it cannot be paid.
  bool Pay();
  void SetNewState(State newState);
  void ScaleImage(float end, float duration, Engine::Ease ease = Engine::Ease::OutBack);
  /// The bought item's picture springs in, and the purchase sound plays.
  void CelebratePurchase();
  void Notify(std::string_view message);

  Item* _item = nullptr;
  Shop* _shop = nullptr;
  State _state = State::None;
  /// The running scale tween of the picture, stopped before the next, so the last state always wins.
  Engine::Tween _scaleTween;
};

}  // namespace Velkor::ItemSystem

template <>
struct Engine::EnumNames<Velkor::ItemSystem::ShopItemSlot::State> {
  static constexpr std::array<std::string_view, 4> names{"None", "Locked", "UnLocked", "Selected"};
};
