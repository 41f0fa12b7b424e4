#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}

namespace Velkor::ItemSystem {

class Item;
class Shop;

/// A picture of the shop's selected item that pops in whenever the selection moves.
class ShopUIPreview : public Engine::Component {
public:
  /// Designer-set; both required.
  Shop* shop = nullptr;
  Engine::Ref<Engine::Image> image;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnEnabled() override;
  void OnDisabled() override;

private:
  void Show(Item* item);

  /// Stopped before the next pop, so a quick second change starts from nothing again.
  Engine::Tween _popTween;
};

}  // namespace Velkor::ItemSystem
