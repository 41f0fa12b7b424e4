#pragma once

#include <cstdint>
#include <vector>

#include "app/render/MeshShapeCount.h"

namespace App {

/// Triangles of one built-in shape: positions (x, y, z per vertex) and counter-clockwise indices as seen
/// from outside. Shading is flat, from the triangles' own faces, so no normals are stored.
struct MeshData {
  std::vector<float> positions;
  std::vector<std::uint16_t> indices;

  std::size_t VertexCount() const { return positions.size() / 3; }

  static MeshData Build(Engine::MeshShape kind);
};

}  // namespace App
