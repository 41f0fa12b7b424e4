#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ui/widgets/BaseDisplay.h"

namespace Velkor::LevelsSystem {

/// Shows one of the level numbers as it stands when the display is enabled; it does not follow changes.
class CurrentLevelDisplay : public Shared::BaseDisplay {
public:
  /// The value 2 is not used.
  enum class CurrentLevelType : std::int32_t {
    CurrentLevel = 0,
    NextLevel = 1,
    CurrentContinuesLevel = 3,
    NextContinuesLevel = 4
  };

  /// Designer-set: which number to show; "levelType" in scene files, where "type" names the component.
  CurrentLevelType type = CurrentLevelType::CurrentLevel;

  std::string GetRenameName() const override;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnEnabled() override;
};

}  // namespace Velkor::LevelsSystem

template <>
struct Engine::EnumNames<Velkor::LevelsSystem::CurrentLevelDisplay::CurrentLevelType> {
  // The unused value 2 has no name.
  static constexpr std::array<std::string_view, 5> names{"CurrentLevel", "NextLevel", "", "CurrentContinuesLevel",
                                                         "NextContinuesLevel"};
};
