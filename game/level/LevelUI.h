#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

namespace Ravlin::LevelSystem {

class Level;

/// The row of stage markers: markers up to the current stage index are lit.
class LevelUI final : public Engine::Component {
public:
  /// One marker per stage, in playing order.
  std::vector<Engine::Ref<Engine::Image>> stages;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnEnabled() override;
  void OnDisabled() override;

private:
  void Show(int index);

  Engine::Ref<Level> _level;
  bool _subscribed = false;
};

}  // namespace Ravlin::LevelSystem
