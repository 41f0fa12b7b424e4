#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Engine {

/// The simple shapes the renderer can draw, each of unit size around the object's origin.
enum class MeshShape { Box, Sphere, Capsule, Cylinder, Plane };

template <>
struct EnumNames<MeshShape> {
  static constexpr std::array<std::string_view, 5> names{"Box", "Sphere", "Capsule", "Cylinder", "Plane"};
};

/// Draws a shape at its object with a material. The material is shared (an asset, by pointer) until the
/// renderer asks for its own with `GetMaterial`: from then on it draws its own copy, and changes to that copy
/// touch no other renderer. The component's enabled flag says whether it is drawn.
class MeshRenderer final : public Component {
public:
  MeshShape mesh = MeshShape::Box;

  void Fields(FieldVisitor& v) override {
    v("mesh", mesh);
    v("sharedMaterial", _sharedMaterial);
  }

  Material* SharedMaterial() const { return _sharedMaterial; }
  /// Replaces the shared material; an own copy made earlier is dropped, so the new material is what is drawn.
  void SetSharedMaterial(Material* material);
  /// This renderer's own material, copied from the shared one (or a default one) on first use.
  Material& GetMaterial();
  bool HasOwnMaterial() const { return _ownMaterial != nullptr; }
  /// What the renderer draws with: its own copy when it has one, otherwise the shared material (may be null).
  const Material* DrawnMaterial() const;

private:
  Material* _sharedMaterial = nullptr;
  std::unique_ptr<Material> _ownMaterial;
};

}  // namespace Engine
