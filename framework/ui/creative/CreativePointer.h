#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Image;
class ScreenGroup;
}  // namespace Engine

namespace Velkor::CreativeSystem {

/// An on-screen hand standing in for the player's finger in recorded demonstrations: it follows the pointer,
/// shows while the button is held, swaps to a pressing hand and leaves a growing ring at each press. Unless
/// `demonstration` is on (it is off in the game), it switches its own object off whenever it is enabled.
class CreativePointer : public Engine::Component {
public:
  /// Designer-set: run the hand for a demonstration recording instead of switching it off.
  bool demonstration = false;
  bool showOnlyWhenHold = true;
  float fadeSpeed = 20.0f;
  float moveSpeed = 20.0f;
  /// The hand: its opacity, and its place through the `ScreenRect` of its object.
  Engine::Ref<Engine::ScreenGroup> pointer;
  bool showClicks = true;
  /// The rings, used in turn, each placed through the `ScreenRect` of its object.
  std::vector<Engine::Ref<Engine::Image>> clicks;
  Engine::Color fadeOutColor{1.0f, 1.0f, 1.0f, 1.0f};
  float clickMaxScale = 5.0f;
  /// Factor applied to the pointer's position in screen pixels (from the bottom left, y up), then `offset`
  /// added: where the hand's pivot goes.
  Engine::Vector2 axis{1.0f, 1.0f};
  Engine::Vector2 offset;
  Engine::Ref<Engine::Image> handIdle;
  Engine::Ref<Engine::Image> handDown;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

private:
  void ShowHand(bool pressing);
  void Ring(Engine::Vector2 screenPosition);

  int _clickIndex = 0;
};

}  // namespace Velkor::CreativeSystem
