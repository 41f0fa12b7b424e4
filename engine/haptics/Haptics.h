#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/events/Event.h"

namespace Engine {

/// The kinds of vibration a device can give, lightest first.
enum class HapticKind { Selection, Light, Medium, Heavy, Success, Warning, Failure };

template <>
struct EnumNames<HapticKind> {
  static constexpr std::array<std::string_view, 7> names{"Selection", "Light",   "Medium", "Heavy",
                                                         "Success",   "Warning", "Failure"};
};

/// The world's haptics switch. While it is enabled, `Vibrate` raises `OnVibrate`, which the app forwards to the
/// device; while it is disabled nothing vibrates. Enabled from the start.
class Haptics {
public:
  Event<HapticKind> OnVibrate;

  void SetEnabled(bool enabled) { _enabled = enabled; }
  bool IsEnabled() const { return _enabled; }

  void Vibrate(HapticKind kind) {
    if (!_enabled) return;
    ++_vibrations;
    OnVibrate.Raise(kind);
  }
  /// Vibrations given since the world started (those refused while disabled not counted).
  std::uint64_t Vibrations() const { return _vibrations; }

private:
  bool _enabled = true;
  std::uint64_t _vibrations = 0;
};

}  // namespace Engine
