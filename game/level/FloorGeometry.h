#pragma once

#include <cmath>
#include <string>

#include "engine/core/ShortestDecimal.h"
#include "engine/math/Vector3.h"

/// Where a point stands among the flat pieces of a level file (floors, bridge decks, gate passages), seen from
/// above: x and z alone, positions in world units.
namespace Ravlin::LevelSystem::FloorGeometry {

/// How far from a rail's line or a floor's edge a piece's end may lie and still belong to it.
inline constexpr float EdgeReach = 0.6f;
/// An edge leads where a point this far beyond it stands.
inline constexpr float Beyond = 0.5f;
/// A wall whose top is this close to a floor's is a walkway off it.
inline constexpr float WalkwayStep = 0.25f;

/// "[x, y, z]", each in its shortest decimal form, as a level file writes a position.
inline std::string PointText(Engine::Vector3 point) {
  // Appended piece by piece: GCC 12 warns falsely about a literal joined in front of a string.
  std::string text(1, '[');
  text.append(Engine::ShortestText(point.x)).append(", ").append(Engine::ShortestText(point.y));
  text.append(", ").append(Engine::ShortestText(point.z)).append("]");
  return text;
}

inline bool AlongGround(Engine::Vector3 direction) { return direction.x != 0.0f || direction.z != 0.0f; }

/// The unit direction of `direction` on the ground.
inline Engine::Vector3 Flat(Engine::Vector3 direction) {
  return Engine::Vector3(direction.x, 0.0f, direction.z).Normalized();
}

/// Whether `point` stands over the floor of a box of `size` centred on `centre`, widened by `margin` on each side.
inline bool Over(Engine::Vector3 point, Engine::Vector3 centre, Engine::Vector3 size, float margin = 0.0f) {
  return std::abs(point.x - centre.x) <= size.x / 2.0f + margin &&
         std::abs(point.z - centre.z) <= size.z / 2.0f + margin;
}

/// Whether `point` stands over a strip `width` wide from `from` to `to` units along `direction` (on the ground)
/// from `start`: a bridge's deck, a gate's passage.
inline bool OverStrip(Engine::Vector3 point, Engine::Vector3 start, Engine::Vector3 direction, float from, float to,
                      float width) {
  const Engine::Vector3 forward = Flat(direction);
  const Engine::Vector3 right = Engine::Vector3::Cross(Engine::Vector3::Up(), forward);
  const Engine::Vector3 offset = {point.x - start.x, 0.0f, point.z - start.z};
  const float along = Engine::Vector3::Dot(offset, forward);
  return along >= from && along <= to && std::abs(Engine::Vector3::Dot(offset, right)) <= width / 2.0f;
}

}  // namespace Ravlin::LevelSystem::FloorGeometry
