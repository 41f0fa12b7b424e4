#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Ravlin::LevelSystem {

/// Small blocks thrown out from a point, tumbling and shrinking away: the burst of a taken token, or confetti
/// falling over the goal. The blocks are made when the component is created, in `groups` of `blocks`, and each
/// burst takes the next group (the oldest when all are flying). The component moves them itself, on game time,
/// rather than through tweens, so a burst neither allocates nor crowds the tween pool that menus rely on.
class BlockBurst final : public Engine::Component {
public:
  /// Designer-set: blocks per burst, and how many bursts can fly at once.
  int blocks = 8;
  int groups = 3;
  Engine::Vector3 size = {0.18f, 0.18f, 0.18f};
  /// Designer-set: how far out the blocks spread, and how far up (negative: down) they end, in units.
  float reach = 1.2f;
  float lift = 0.8f;
  /// Designer-set: game seconds a burst lasts.
  float seconds = 0.5f;
  /// Designer-set: the blocks' own colours, used in turn, for bursts that are given no material.
  std::vector<Engine::Color> colors = {Engine::Color::White()};

  void Fields(Engine::FieldVisitor& visitor) override;

  /// Throws the next group out from `position` (world), wearing `material` when one is given.
  void Burst(Engine::Vector3 position, Engine::Material* material = nullptr);
  /// Every block, flying or not.
  const std::vector<Engine::Ref<Engine::MeshRenderer>>& Blocks() const { return _blocks; }

protected:
  void OnCreate() override;
  void OnFrame() override;

private:
  /// Where a flying block goes: from `from` to `to`, turning to `turn`, over the burst's `seconds`.
  struct Flight {
    Engine::Vector3 from;
    Engine::Vector3 to;
    Engine::Quaternion turn;
    float elapsed = 0.0f;
    bool flying = false;
  };

  void Throw(std::size_t index, int place, Engine::Vector3 position);
  /// Puts the block where its flight is now; false once the flight has ended (the block is hidden).
  bool Fly(std::size_t index);

  std::vector<Engine::Ref<Engine::MeshRenderer>> _blocks;
  std::vector<Flight> _flights;
  std::size_t _nextGroup = 0;
  int _flying = 0;
};

}  // namespace Ravlin::LevelSystem
