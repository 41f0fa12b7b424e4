#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenGroup.h"
#include "framework/scene/ISceneLoaderAnimationHandler.h"

namespace Velkor::SceneLoaderSystem {

/// The scene loader's cover as a plain opacity fade, on real time.
class SceneLoaderAnimation final : public Engine::Component, public ISceneLoaderAnimationHandler {
public:
  /// Seconds of each fade.
  float duration = 0.3f;
  /// The cover.
  Engine::Ref<Engine::ScreenGroup> canvasGroup;

  /// Makes the cover react to input (without blocking it) and fades it in from transparent.
  Engine::Routine FadeIn() override;
  /// Fades the cover out from opaque, then lets input through.
  Engine::Routine FadeOut() override;

  void Fields(Engine::FieldVisitor& visitor) override {
    visitor("duration", duration);
    visitor("canvasGroup", canvasGroup);
  }

protected:
  void OnCreate() override;
};

}  // namespace Velkor::SceneLoaderSystem
