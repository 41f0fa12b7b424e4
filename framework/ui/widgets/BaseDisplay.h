#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/ui/widgets/Widget.h"

namespace Engine {
class TextLabel;
}

namespace Velkor::Shared {

/// A widget that shows a value as text between a prefix and a suffix; the wallet, score and level displays
/// derive from it and write their value through `UpdateText`.
class BaseDisplay : public UI::WidgetSystem::Widget {
public:
  /// Designer-set: written before and after the value, as they are.
  std::string prefix;
  std::string suffix;
  /// Designer-set: the label written to; when not assigned, the label on the display's own object.
  Engine::Ref<Engine::TextLabel> text;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  BaseDisplay() = default;

  void OnCreate() override;
  /// Shows `prefix` + `txt` + `suffix`; nothing without a label.
  void UpdateText(const std::string& txt);

private:
  void FindLabel();
};

}  // namespace Velkor::Shared
