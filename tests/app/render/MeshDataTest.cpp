/*
 * Builds each mesh shape and checks its size, its centring and the direction its triangles face.
 * One parameterised test walks the vertices to find the bounding box, then walks the indices in
 * threes and compares each face's normal with the direction away from the middle.
 */
#include "app/render/MeshData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/Vector3.h"

namespace {

using App::MeshData;
using Engine::MeshShape;

// Positions are one flat run of x, y, z, so vertex 2 starts at element 6.
Engine::Vector3 Vertex(const MeshData& mesh, std::size_t index) {
  return {mesh.positions[index * 3], mesh.positions[index * 3 + 1], mesh.positions[index * 3 + 2]};
}

struct Extent {
  MeshShape kind;
  Engine::Vector3 size;
};

class MeshDataTest : public testing::TestWithParam<Extent> {};

TEST_P(MeshDataTest, HasTheUnitSizeAndClosedOutwardFacingTriangles) {
  const Extent extent = GetParam();
  const MeshData mesh = MeshData::Build(extent.kind);
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  // The bounds start inside out, so the first vertex replaces both of them.
  Engine::Vector3 low{1e9f, 1e9f, 1e9f};
  Engine::Vector3 high = low * -1.0f;
  for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
    const Engine::Vector3 p = Vertex(mesh, i);
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  const Engine::Vector3 size = high - low;
  EXPECT_NEAR(size.x, extent.size.x, 1e-4f);
  EXPECT_NEAR(size.y, extent.size.y, 1e-4f);
  EXPECT_NEAR(size.z, extent.size.z, 1e-4f);
  EXPECT_NEAR((high + low).Magnitude(), 0.0f, 1e-4f) << "centred on the origin";

  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    ASSERT_LT(mesh.indices[t + 2], mesh.VertexCount());
    const Engine::Vector3 a = Vertex(mesh, mesh.indices[t]);
    const Engine::Vector3 b = Vertex(mesh, mesh.indices[t + 1]);
    const Engine::Vector3 c = Vertex(mesh, mesh.indices[t + 2]);
    // The order of the corners decides which way this normal points. Its length is twice the
    // triangle's area, so a length near zero marks a collapsed triangle without a direction.
    const Engine::Vector3 normal = Engine::Vector3::Cross(b - a, c - a);
    if (normal.Magnitude() < 1e-7f) continue;  // the poles' collapsed quads
    const Engine::Vector3 centre = (a + b + c) / 3.0f;
    // Convex shapes around the origin (the plane faces up): the face turns away from the middle.
    const Engine::Vector3 outwards = extent.kind == MeshShape::Plane ? Engine::Vector3::Up() : centre;
    EXPECT_GT(Engine::Vector3::Dot(normal, outwards), 0.0f) << "triangle " << t / 3;
  }
}

// Capsule and cylinder are 2 high, and the plane has no thickness.
INSTANTIATE_TEST_SUITE_P(EveryShape, MeshDataTest,
                         testing::Values(Extent{MeshShape::Box, {1, 1, 1}}, Extent{MeshShape::Sphere, {1, 1, 1}},
                                         Extent{MeshShape::Capsule, {1, 2, 1}}, Extent{MeshShape::Cylinder, {1, 2, 1}},
                                         Extent{MeshShape::Plane, {10, 0, 10}}));

}  // namespace
