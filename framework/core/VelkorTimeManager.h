#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"
#include "framework/core/ISetup.h"

namespace Velkor::Core {

/// Sets the global time scale for the pause manager and time-freezing questions.
class VelkorTimeManager final : public Engine::Component, public ISetup {
public:
  static VelkorTimeManager* Instance() { return _instance.Get(); }

  /// The time scale last set through this module; 0 until then.
  float CurrentTimeScale() const { return _currentTimeScale; }
  /// Sets the engine's global time scale (a negative or non-finite scale is ignored by the engine).
  void SetTimeScale(float timeScale);

  void Setup(VelkorManager& engine) override;
  Engine::SceneObject& ModuleObject() override { return Object(); }

private:
  static inline Engine::WorldInstance<VelkorTimeManager> _instance;
  float _currentTimeScale = 0.0f;
};

}  // namespace Velkor::Core
