/*
 * Reads and writes a material's colours by searching its list from the front, so the first entry
 * with a matching name is the one used.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace Engine {

namespace {

// Templated over constness: the getters search a const list, while SetColor needs an iterator it
// can write through.
template <class Colors>
auto FindColor(Colors& colors, std::string_view property) {
  return std::find_if(colors.begin(), colors.end(), [&](const MaterialColor& item) { return item.name == property; });
}

}  // namespace

Color Material::GetColor(std::string_view property) const {
  auto found = FindColor(colors, property);
  return found != colors.end() ? found->value : Color::White();
}

void Material::SetColor(std::string_view property, Color value) {
  auto found = FindColor(colors, property);
  if (found != colors.end()) {
    found->value = value;
  } else {
    colors.push_back({std::string(property), value});
  }
}

bool Material::HasColor(std::string_view property) const { return FindColor(colors, property) != colors.end(); }

}  // namespace Engine
