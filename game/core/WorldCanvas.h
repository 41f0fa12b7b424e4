#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
}

namespace Ravlin::Core {

/// A world-space panel that keeps facing the main camera, tilting only about the world x axis.
class WorldCanvas : public Engine::Component {
public:
  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  /// Turn once on creation.
  bool faceCameraOnAwake = true;
  /// Turn again after every frame's updates.
  bool updateFaceCamera = true;
  /// The main camera, taken on creation.
  Engine::Ref<Engine::Camera> Camera;

  void OnCreate() override;
  void OnAfterFrame() override;
  virtual void FaceCamera();
};

}  // namespace Ravlin::Core
