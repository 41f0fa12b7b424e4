#pragma once

#include <cstddef>

#include "engine/render/MeshRenderer.h"

namespace App {

/// How many shapes `Engine::MeshShape` has; the last one is the plane. Each is a unit primitive centred on
/// the origin: a 1 m cube, a 1 m sphere, a capsule and a cylinder 2 m tall and 1 m wide, a 10 m square plane
/// facing up.
inline constexpr std::size_t MeshShapeCount = static_cast<std::size_t>(Engine::MeshShape::Plane) + 1;

}  // namespace App
