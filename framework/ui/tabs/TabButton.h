#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Button;
class ScreenRect;
class TextLabel;
}  // namespace Engine

namespace Velkor::UI::TabSystem {

/// The button of one tab: selected, it grows, lifts and enlarges its icon and shows its label, on real time.
class TabButton : public Engine::Component {
public:
  float duration = 0.25f;
  Engine::Vector2 normalSize{200.0f, 230.0f};
  Engine::Vector2 selectedSize{250.0f, 230.0f};
  /// x: the icon's anchored y when not selected; y: when selected.
  Engine::Vector2 iconYPos{0.0f, 50.0f};
  Engine::Ref<Engine::TextLabel> text;
  Engine::Ref<Engine::ScreenRect> rectTransform;
  Engine::Ref<Engine::ScreenRect> icon;
  /// Made non-interactive while selected.
  Engine::Ref<Engine::Button> button;

  void SetSelection(bool selection);

  void Fields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Velkor::UI::TabSystem
