#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Ravlin::LevelSystem {

class LevelLoader;

/// Keeps its object (the camera) behind and above the player of the loaded level, looking a little ahead of it
/// along the course, and catches up smoothly as the player moves. It places itself after every frame's steps, so
/// the picture shows where the characters ended up; without a player it stays where it is.
class FollowCamera final : public Engine::Component {
public:
  /// After every character's own after-frame step, which may still move it.
  static constexpr int ExecutionPriority = 1000;

  /// Designer-set: whose player to follow.
  Engine::Ref<LevelLoader> levelLoader;
  /// Designer-set: where the camera stands from the player, in world units (behind is -z, the course runs to +z).
  Engine::Vector3 offset{0.0f, 11.0f, -9.0f};
  /// Designer-set: the point looked at lies this far ahead of the player along +z.
  float lookAhead = 2.0f;
  /// Designer-set: how quickly it catches up; each second it closes all but e^-sharpness of the way. 0 or less:
  /// it keeps exactly to the player.
  float sharpness = 6.0f;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnAfterFrame() override;

private:
  /// The first placement jumps straight to the player.
  bool _placed = false;
};

}  // namespace Ravlin::LevelSystem
