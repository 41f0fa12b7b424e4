#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
}

namespace Ravlin::NumberSystem {

/// Turns its object (a character's visual root, the block digits read from behind) to look along the main camera's
/// heading after every frame's updates, so the digits read from the camera whichever way the character walks. Once
/// the match is decided it lets go, and the finish's own turn and mirror show the digits to the camera from the
/// front.
class CameraFacingBody final : public Engine::Component {
public:
  /// After the camera has placed itself.
  static constexpr int ExecutionPriority = 1100;

protected:
  void OnAfterFrame() override;

private:
  Engine::Ref<Engine::Camera> _camera;
  /// Whether it has given the body back to the character's own turning.
  bool _released = false;
};

}  // namespace Ravlin::NumberSystem
