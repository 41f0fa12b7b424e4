#pragma once

#include "animation/loops/SineAnimationLoop.h"
#include "engine/math/Quaternion.h"

namespace Lumora::Modules::AnimationSystem {

/// Sways its object around the rotation it had when created: the amplitudes are Euler angles in degrees,
/// turned in the object's own frame (rest rotation, then the offset).
class RotateAnimationLoop : public SineAnimationLoop {
public:
  /// The local rotation rather than the world rotation.
  bool local = true;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnCreate() override;
  void Apply(Engine::Vector3 offset) override;

private:
  Engine::Quaternion _startRot;
};

}  // namespace Lumora::Modules::AnimationSystem
