#pragma once

#include <cstddef>

namespace RavlinApp {

/// The built-in shapes the renderer draws. Sizes are those of a unit primitive: a 1 m cube, a 1 m sphere,
/// a capsule and a cylinder 2 m tall and 1 m wide, a 10 m square plane facing up; all centred on the origin.
enum class MeshKind { Box, Sphere, Capsule, Cylinder, Plane, Count };

inline constexpr std::size_t MeshKindCount = static_cast<std::size_t>(MeshKind::Count);

}  // namespace RavlinApp
