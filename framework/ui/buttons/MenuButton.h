#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ui/buttons/SimpleButton.h"

namespace Velkor::UI::MenuSystem {

/// A button that opens and closes menus of the nearest menu manager above it, or closes its own menu.
class MenuButton : public Components::SimpleButton {
public:
  enum class MenuButtonFunction : std::int32_t { None = 0, CloseMe = 1, Custom = 2 };

  /// Designer-set.
  MenuButtonFunction function = MenuButtonFunction::None;
  /// Designer-set, for `Custom`: the menu opened first, then the menu closed; empty names are skipped.
  std::string menuToOpen;
  std::string menuToClose;

  std::string GetRenameName() const override;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void Click() override;
};

}  // namespace Velkor::UI::MenuSystem

template <>
struct Engine::EnumNames<Velkor::UI::MenuSystem::MenuButton::MenuButtonFunction> {
  static constexpr std::array<std::string_view, 3> names{"None", "CloseMe", "Custom"};
};
