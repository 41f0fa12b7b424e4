#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Fields.h"

namespace Velkor::Shared {

/// The kind of change a wallet or a score reports.
enum class ModifyOperation : std::int32_t {
  Add = 0,
  Remove = 1,
  Reset = 2,
};

}  // namespace Velkor::Shared

template <>
struct Engine::EnumNames<Velkor::Shared::ModifyOperation> {
  static constexpr std::array<std::string_view, 3> names{"Add", "Remove", "Reset"};
};
