#include "app/render/MeshData.h"

#include <cmath>
#include <numbers>

namespace App {

namespace {

constexpr int RoundSegments = 24;
constexpr int RoundRings = 12;

void AddVertex(MeshData& mesh, float x, float y, float z) {
  mesh.positions.push_back(x);
  mesh.positions.push_back(y);
  mesh.positions.push_back(z);
}

std::uint16_t NextIndex(const MeshData& mesh) { return static_cast<std::uint16_t>(mesh.VertexCount()); }

/// Two triangles over the quad a, b, c, d (counter-clockwise seen from outside).
void AddQuad(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
  for (std::uint16_t index : {a, b, c, a, c, d}) mesh.indices.push_back(index);
}

MeshData Box() {
  MeshData mesh;
  // Each face: its normal n and two in-plane axes with u x v = n, so the corner loop turns around n.
  struct Face {
    float n[3], u[3], v[3];
  };
  constexpr Face faces[] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
  };
  constexpr float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const Face& face : faces) {
    const std::uint16_t first = NextIndex(mesh);
    for (const auto& corner : corners) {
      float p[3];
      for (int axis = 0; axis < 3; ++axis) {
        p[axis] = 0.5f * (face.n[axis] + corner[0] * face.u[axis] + corner[1] * face.v[axis]);
      }
      AddVertex(mesh, p[0], p[1], p[2]);
    }
    AddQuad(mesh, first, first + 1, first + 2, first + 3);
  }
  return mesh;
}

/// A surface of revolution around y: `profile(ring)` gives (radius, height) from the bottom ring to the top.
template <class Profile>
MeshData Revolve(int rings, Profile profile) {
  MeshData mesh;
  for (int ring = 0; ring <= rings; ++ring) {
    const auto [radius, height] = profile(ring);
    for (int segment = 0; segment < RoundSegments; ++segment) {
      const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / RoundSegments;
      AddVertex(mesh, radius * std::cos(angle), height, -radius * std::sin(angle));
    }
  }
  for (int ring = 0; ring < rings; ++ring) {
    for (int segment = 0; segment < RoundSegments; ++segment) {
      const int next = (segment + 1) % RoundSegments;
      const auto at = [](int r, int s) { return static_cast<std::uint16_t>(r * RoundSegments + s); };
      AddQuad(mesh, at(ring, segment), at(ring, next), at(ring + 1, next), at(ring + 1, segment));
    }
  }
  return mesh;
}

struct RingShape {
  float radius;
  float height;
};

MeshData Sphere() {
  return Revolve(RoundRings, [](int ring) {
    const float latitude = std::numbers::pi_v<float> * (static_cast<float>(ring) / RoundRings - 0.5f);
    return RingShape{0.5f * std::cos(latitude), 0.5f * std::sin(latitude)};
  });
}

/// Two half spheres of radius 0.5 joined by a 1 m tall tube: 2 m from end to end.
MeshData Capsule() {
  constexpr int capRings = RoundRings / 2;
  return Revolve(2 * capRings + 1, [](int ring) {
    const bool upper = ring > capRings;
    const int capRing = upper ? ring - 1 : ring;
    const float latitude = std::numbers::pi_v<float> * (static_cast<float>(capRing) / (2 * capRings) - 0.5f);
    const float offset = upper ? 0.5f : -0.5f;
    return RingShape{0.5f * std::cos(latitude), 0.5f * std::sin(latitude) + offset};
  });
}

/// A tube from y = -1 to y = 1 with flat caps; the cap rings repeat the rim so the caps shade flat.
MeshData Cylinder() {
  return Revolve(3, [](int ring) {
    constexpr RingShape rings[] = {{0.0f, -1.0f}, {0.5f, -1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}};
    return rings[ring];
  });
}

MeshData Plane() {
  MeshData mesh;
  AddVertex(mesh, -5, 0, -5);
  AddVertex(mesh, -5, 0, 5);
  AddVertex(mesh, 5, 0, 5);
  AddVertex(mesh, 5, 0, -5);
  AddQuad(mesh, 0, 1, 2, 3);
  return mesh;
}

}  // namespace

MeshData MeshData::Build(Engine::MeshShape kind) {
  switch (kind) {
    case Engine::MeshShape::Box:
      return Box();
    case Engine::MeshShape::Sphere:
      return Sphere();
    case Engine::MeshShape::Capsule:
      return Capsule();
    case Engine::MeshShape::Cylinder:
      return Cylinder();
    case Engine::MeshShape::Plane:
      break;
  }
  return Plane();
}

}  // namespace App
