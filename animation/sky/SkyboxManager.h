#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/time/Routine.h"

namespace GradientSkybox {

/// Cycles the active scene's sky through a list of sky materials: every `delay` seconds of game time the
/// next one, wrapping round to the first. It starts before its first frame and runs until its object is
/// deactivated or destroyed; a later activation does not start it again.
class SkyboxManager : public Engine::Component {
public:
  /// Sky materials (see `Engine::Material::SkyTopColor`); at least one.
  std::vector<Engine::Material*> materials;
  /// Seconds each sky stays.
  float delay = 0.0f;
  /// Where in `materials` the cycle stands: the sky shown is that entry once the first switch is made.
  std::int32_t skyboxIndex = 0;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnFirstFrame() override;

private:
  Engine::Routine Cycle();
};

}  // namespace GradientSkybox
