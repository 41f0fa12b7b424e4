/*
 * Numbers the actions an `ActionButton` can be set to from 0 to 11 without gaps, and gives the
 * engine the text name of each value.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Fields.h"

namespace Velkor::UI::Core {

/// What an `ActionButton` does when tapped.
enum class ActionButtonFunction : std::int32_t {
  StartGame = 0,
  Pause = 1,
  UnPause = 2,
  Lose = 3,
  Win = 4,
  ReloadGame = 5,
  AddMoney = 6,
  PrivacyPolicy = 7,
  ResetGame = 8,
  TestAsk = 9,
  TestNotify = 10,
  TestAddScore = 11,
};

}  // namespace Velkor::UI::Core

// The names stand in the order of the values, so index 9 holds "TestAsk", the name of value 9. A
// new action needs its name at the matching index and a larger array size.
template <>
struct Engine::EnumNames<Velkor::UI::Core::ActionButtonFunction> {
  static constexpr std::array<std::string_view, 12> names{"StartGame", "Pause",      "UnPause",    "Lose",
                                                          "Win",       "ReloadGame", "AddMoney",   "PrivacyPolicy",
                                                          "ResetGame", "TestAsk",    "TestNotify", "TestAddScore"};
};
