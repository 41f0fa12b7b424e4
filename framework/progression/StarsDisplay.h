#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ui/widgets/Widget.h"

namespace Engine {
class Image;
}

namespace Velkor::LevelsSystem {

class LevelsManager;

/// Shows the stars of the current level as a row of images: the first `CurrentStars` are shown, popping in as
/// they appear, the others hidden.
class StarsDisplay : public UI::WidgetSystem::Widget {
public:
  /// Designer-set: one image per star, in display order.
  std::vector<Engine::Ref<Engine::Image>> stars;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  /// Follows the levels manager's stars and shows their count at once.
  void OnEnabled() override;
  void OnDisabled() override;

private:
  void ShowStars(std::int32_t count);

  /// The manager followed while enabled.
  Engine::Ref<LevelsManager> _levels;
  /// The pop-in of each star, so a star shown again starts a fresh one.
  std::vector<Engine::Tween> _pops;
};

}  // namespace Velkor::LevelsSystem
