#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "framework/scene/ISceneLoaderAnimationHandler.h"

namespace Velkor::SceneLoaderSystem {

/// The scene loader's cover as a panel sliding in from one side and out to the other, on real time.
class SceneLoaderAnimation2 final : public Engine::Component, public ISceneLoaderAnimationHandler {
public:
  /// Seconds of each slide.
  float duration = 0.3f;
  /// The panel that slides.
  Engine::Ref<Engine::ScreenRect> fadeObject;
  /// x: the horizontal anchored position the panel slides in from; y: the one it slides out to.
  Engine::Vector2 positionX{-2000.0f, 2000.0f};
  /// The cover.
  Engine::Ref<Engine::ScreenGroup> canvasGroup;

  /// Shows the cover, blocking input, and slides the panel in from `positionX.x`.
  Engine::Routine FadeIn() override;
  /// Slides the panel out to `positionX.y`, then hides the cover.
  Engine::Routine FadeOut() override;

  void Fields(Engine::FieldVisitor& visitor) override {
    visitor("duration", duration);
    visitor("fadeObject", fadeObject);
    visitor("positionX", positionX);
    visitor("canvasGroup", canvasGroup);
  }

protected:
  void OnCreate() override;

private:
  void SetCover(bool shown);
  Engine::Routine Slide(Engine::Vector2 from, Engine::Vector2 to);
};

}  // namespace Velkor::SceneLoaderSystem
