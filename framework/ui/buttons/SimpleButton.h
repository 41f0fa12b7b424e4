#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/ui/widgets/Widget.h"

namespace Engine {
class Button;
}

namespace Velkor::UI::Components {

/// A widget over the engine's button: a tap calls the virtual `Click`, which plays the click sound.
class SimpleButton : public WidgetSystem::Widget {
public:
  /// Designer-set: the button whose taps are heard; when not assigned, the one on the same object.
  Engine::Ref<Engine::Button> button;
  /// Designer-set: `Click` plays the sound manager's click.
  bool clickSound = true;
  /// Designer-set: when not empty, written into the first label on the button's object or below it when the
  /// button is laid out (`ApplyText`).
  std::string text;

  /// Writes `text` into the button's label; nothing when `text` is empty or there is no label. What a designer
  /// tool does when the button is edited; the builder of screens calls it.
  void ApplyText();

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnCreate() override;
  void OnDestroyed() override;
  virtual void Click();

private:
  void OnButtonClicked() { Click(); }
};

}  // namespace Velkor::UI::Components
