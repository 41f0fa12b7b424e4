#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/math/Vector2.h"

namespace Velkor::NotificationSystem {

enum class NotificationIconType : std::int32_t { Idle = 0, Warning = 1 };

/// A picture: a sprite by name with its own size in pixels. An empty name is no picture.
struct NotificationPicture {
  std::string sprite;
  Engine::Vector2 size;

  bool IsEmpty() const { return sprite.empty(); }
  void Fields(Engine::FieldVisitor& visitor) {
    visitor("sprite", sprite);
    visitor("size", size);
  }
};

/// Designer-set: the picture shown for a type of toast.
struct NotificationIcon {
  NotificationIconType type = NotificationIconType::Idle;
  NotificationPicture sprite;

  void Fields(Engine::FieldVisitor& visitor) {
    visitor("type", type);
    visitor("sprite", sprite);
  }
};

/// What one toast shows.
struct NotificationData {
  NotificationData(std::string text, NotificationPicture sprite) : Text(std::move(text)), Sprite(std::move(sprite)) {}

  std::string Text;
  NotificationPicture Sprite;
};

}  // namespace Velkor::NotificationSystem

template <>
struct Engine::EnumNames<Velkor::NotificationSystem::NotificationIconType> {
  static constexpr std::array<std::string_view, 2> names{"Idle", "Warning"};
};
