#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/math/Vector3.h"

namespace Ravlin::LevelSystem {

/// The four edges of a stage's floor, named as the course runs (along +z): near is the -z edge, far the +z
/// edge, left the -x edge and right the +x edge.
enum class StageEdge { Near, Far, Left, Right };

/// A gap in a stage's rails where a bridge, gate or walkway leaves: on `edge`, its middle at the world
/// coordinate `at` along the edge (x on the near and far edges, z on the left and right ones), `width` wide.
struct StageOpening {
  StageEdge edge = StageEdge::Far;
  float at = 0.0f;
  float width = 3.0f;

  void Fields(Engine::FieldVisitor& visitor) {
    visitor("edge", edge);
    visitor("at", at);
    visitor("width", width);
  }
};

/// A straight piece of rail: a box of `size` centred on `centre` (world positions).
struct RailPiece {
  Engine::Vector3 centre;
  Engine::Vector3 size;
};

/// The low rails along the edges of a floor whose top's middle is `centre` and whose extent is `size` (x and z),
/// and the places where its openings lead.
namespace StageEdges {

inline constexpr float RailHeight = 1.0f;
inline constexpr float RailThickness = 0.2f;

/// The rail pieces along every edge, inside the floor, with a gap at each opening (openings on one edge may
/// overlap). Pieces shorter than a rail's thickness are left out.
std::vector<RailPiece> Rails(Engine::Vector3 centre, Engine::Vector3 size, std::span<const StageOpening> openings);

/// The middle of the opening on the edge line, at the floor's height.
Engine::Vector3 OpeningMiddle(Engine::Vector3 centre, Engine::Vector3 size, const StageOpening& opening);
/// The unit direction out of the floor across `edge`.
Engine::Vector3 Outwards(StageEdge edge);
/// How far the opening reaches along its edge past the floor's corners (0 when it lies within the edge).
float Overhang(Engine::Vector3 centre, Engine::Vector3 size, const StageOpening& opening);

/// Whether `point` lies on an edge of the floor (within `tolerance` of its line, within its length) and, if so,
/// whether an opening leaves the rails open there. Points away from every edge are not blocked.
bool BlockedByRail(Engine::Vector3 centre, Engine::Vector3 size, std::span<const StageOpening> openings,
                   Engine::Vector3 point, float tolerance);

}  // namespace StageEdges

}  // namespace Ravlin::LevelSystem

template <>
struct Engine::EnumNames<Ravlin::LevelSystem::StageEdge> {
  static constexpr std::array<std::string_view, 4> names{"near", "far", "left", "right"};
};
