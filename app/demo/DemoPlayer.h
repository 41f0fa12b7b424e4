#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace App {

/// The demo's character: walks where the arrow keys (or WASD) point, at `speed` metres per second, and
/// keeps count of how far it went.
class DemoPlayer final : public Engine::Component {
public:
  float speed = 4.0f;

  void Fields(Engine::FieldVisitor& visitor) override { visitor("speed", speed); }

  /// Metres walked since the scene started.
  float Distance() const { return _distance; }

protected:
  void OnFrame() override;

private:
  /// The steering direction on the floor from the keys, at most one long.
  Engine::Vector3 KeyDirection() const;

  float _distance = 0.0f;
};

}  // namespace App
