/*
 * Computes where rails stand round a rectangular floor, where its openings lead and whether a
 * point meets a rail. Positions are split into a coordinate along an edge and one across it, so
 * the same arithmetic serves all four edges, and `Point` turns the pair back into world axes. The
 * functions keep no state; callers pass the same centre, size and openings to get matching
 * answers.
 */
#include "game/level/StageEdges.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Ravlin::LevelSystem::StageEdges {

namespace {

using Engine::Vector3;

constexpr std::array<StageEdge, 4> AllEdges{StageEdge::Near, StageEdge::Far, StageEdge::Left, StageEdge::Right};

/// Whether the edge runs along x (the near and far edges) rather than along z.
bool RunsAlongX(StageEdge edge) { return edge == StageEdge::Near || edge == StageEdge::Far; }

/// A point's coordinate along the edge, and the floor's half extent along it and across it.
float Along(StageEdge edge, Vector3 point) { return RunsAlongX(edge) ? point.x : point.z; }
float Across(StageEdge edge, Vector3 point) { return RunsAlongX(edge) ? point.z : point.x; }
float HalfLength(StageEdge edge, Vector3 size) { return (RunsAlongX(edge) ? size.x : size.z) / 2.0f; }
float HalfDepth(StageEdge edge, Vector3 size) { return (RunsAlongX(edge) ? size.z : size.x) / 2.0f; }

/// The coordinate across the edge of its line.
float Line(StageEdge edge, Vector3 centre, Vector3 size) {
  // Near and left lie on the negative side: a floor centred at z 10 with size 8 has its near line
  // at 6 and its far line at 14.
  const float side = edge == StageEdge::Near || edge == StageEdge::Left ? -1.0f : 1.0f;
  return Across(edge, centre) + side * HalfDepth(edge, size);
}

/// A point from its coordinates along and across the edge, at height `y`.
Vector3 Point(StageEdge edge, float along, float across, float y) {
  return RunsAlongX(edge) ? Vector3{along, y, across} : Vector3{across, y, along};
}

bool Opens(const StageOpening& opening, StageEdge edge, float along) {
  // The small margin keeps a point at the very end of an opening open despite rounding.
  return opening.edge == edge && std::abs(along - opening.at) <= opening.width / 2.0f + 1e-3f;
}

}  // namespace

Vector3 Outwards(StageEdge edge) {
  switch (edge) {
    case StageEdge::Near:
      return {0.0f, 0.0f, -1.0f};
    case StageEdge::Far:
      return {0.0f, 0.0f, 1.0f};
    case StageEdge::Left:
      return {-1.0f, 0.0f, 0.0f};
    case StageEdge::Right:
      break;
  }
  return {1.0f, 0.0f, 0.0f};
}

Vector3 OpeningMiddle(Vector3 centre, Vector3 size, const StageOpening& opening) {
  return Point(opening.edge, opening.at, Line(opening.edge, centre, size), centre.y);
}

float Overhang(Vector3 centre, Vector3 size, const StageOpening& opening) {
  const float half = HalfLength(opening.edge, size);
  const float middle = Along(opening.edge, centre);
  // Each value is positive only where the opening passes that corner. On an edge from -5 to 5, an
  // opening at 4.5 of width 3 spans 3 to 6, giving low -8 and high 1, so the result is 1. Past
  // both corners, the larger excess counts, not the sum.
  const float low = middle - half - (opening.at - opening.width / 2.0f);
  const float high = opening.at + opening.width / 2.0f - (middle + half);
  return std::max({0.0f, low, high});
}

std::vector<RailPiece> Rails(Vector3 centre, Vector3 size, std::span<const StageOpening> openings) {
  std::vector<RailPiece> pieces;
  for (const StageEdge edge : AllEdges) {
    const float middle = Along(edge, centre);
    const float half = HalfLength(edge, size);
    std::vector<std::pair<float, float>> gaps;
    for (const StageOpening& opening : openings) {
      if (opening.edge == edge) gaps.emplace_back(opening.at - opening.width / 2.0f, opening.at + opening.width / 2.0f);
    }
    // The sweep below moves one way along the edge, so it needs the gaps ordered by their start.
    std::sort(gaps.begin(), gaps.end());
    // Inside the floor, so the rail stands on it.
    const float across = Line(edge, centre, size) - Across(edge, Outwards(edge)) * RailThickness / 2.0f;
    const float y = centre.y + RailHeight / 2.0f;
    const auto add = [&](float from, float to) {
      // This also drops the zero and negative lengths that overlapping gaps or gaps at a corner
      // produce, so the sweep can call it unchecked.
      if (to - from < RailThickness) return;
      const Vector3 extent = RunsAlongX(edge) ? Vector3{to - from, RailHeight, RailThickness}
                                              : Vector3{RailThickness, RailHeight, to - from};
      pieces.push_back({Point(edge, (from + to) / 2.0f, across, y), extent});
    };
    // `from` is the end of the stretch already handled. On an edge from -5 to 5 with gaps -1 to 2
    // and 1 to 3, the pieces are -5 to -1 and 3 to 5; the stretch from 2 to 1 is dropped.
    float from = middle - half;
    for (const auto& [gapFrom, gapTo] : gaps) {
      add(from, std::min(gapFrom, middle + half));
      // The maximum stops a gap lying inside an earlier one from moving the start back: after 0 to
      // 4, a gap 1 to 2 leaves it at 4.
      from = std::max(from, gapTo);
    }
    add(from, middle + half);
  }
  return pieces;
}

bool BlockedByRail(Vector3 centre, Vector3 size, std::span<const StageOpening> openings, Vector3 point,
                   float tolerance) {
  for (const StageEdge edge : AllEdges) {
    const float along = Along(edge, point);
    const bool onLine = std::abs(Across(edge, point) - Line(edge, centre, size)) <= tolerance;
    // The tolerance applies only across the edge; along it, a point just past the corner no longer
    // counts.
    const bool withinLength = std::abs(along - Along(edge, centre)) <= HalfLength(edge, size);
    if (!onLine || !withinLength) continue;
    const bool open = std::any_of(openings.begin(), openings.end(),
                                  [&](const StageOpening& opening) { return Opens(opening, edge, along); });
    // An open edge doesn't settle the answer: near a corner the point may also lie on the
    // adjoining edge, whose rail can still block it.
    if (!open) return true;
  }
  return false;
}

}  // namespace Ravlin::LevelSystem::StageEdges
