#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

namespace Engine {

/// One named colour of a material.
struct MaterialColor {
  std::string name;
  Color value;

  void Fields(FieldVisitor& v) {
    v("name", name);
    v("value", value);
  }
};

/// How a surface is drawn. Materials are shared by pointer between renderers; a renderer that changes its
/// own look works on its own copy (see `MeshRenderer::GetMaterial`).
class Material final : public Asset {
public:
  /// The tint every mesh is drawn with.
  static constexpr std::string_view BaseColor = "_BaseColor";
  /// A sky material (`Scene::SkyMaterial`) is a gradient: this colour straight up, `SkyBottomColor` straight
  /// down, blended evenly by the height of the direction in between (the horizon shows their mix).
  static constexpr std::string_view SkyTopColor = "_SkyTopColor";
  static constexpr std::string_view SkyBottomColor = "_SkyBottomColor";

  std::vector<MaterialColor> colors = {{std::string(BaseColor), Color::White()}};

  void Fields(FieldVisitor& v) override { v("colors", colors); }

  /// White for a property the material does not have.
  Color GetColor(std::string_view property) const;
  /// Sets the property, adding it when the material does not have it yet.
  void SetColor(std::string_view property, Color value);
  bool HasColor(std::string_view property) const;
};

}  // namespace Engine
