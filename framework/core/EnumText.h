#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

#include "engine/core/Fields.h"

namespace Velkor::Core {

/// The name of an enumeration value from its `Engine::EnumNames`; a value outside them gives its number.
template <class T>
std::string EnumText(T value) {
  const auto number = static_cast<std::underlying_type_t<T>>(value);
  const auto& names = Engine::EnumNames<T>::names;
  if (number >= 0 && static_cast<std::size_t>(number) < names.size()) {
    return std::string(names[static_cast<std::size_t>(number)]);
  }
  return std::to_string(number);
}

}  // namespace Velkor::Core
