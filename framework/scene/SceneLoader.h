#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/time/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "framework/core/ISceneReloader.h"
#include "framework/core/ISetup.h"
#include "framework/scene/ISceneLoaderAnimationHandler.h"

namespace Velkor::SceneLoaderSystem {

/// Reloads the active scene behind a cover, showing a progress bar and text for at least a minimum time.
/// Every step runs on real time, so a load works while the game is paused.
class SceneLoader final : public Engine::Component, public Core::ISetup, public Core::ISceneReloader {
public:
  static SceneLoader* Instance() { return _instance.Get(); }

  /// Optional progress bar, from 0 to 1.
  Engine::Ref<Engine::Slider> loadingSlider;
  /// Optional progress text.
  Engine::Ref<Engine::TextLabel> loadingSliderText;
  /// Designer-set: the progress text, "{0}" standing for the whole percent.
  std::string loadingTextFormat = "{0}/100";

  void Setup(Core::VelkorManager& engine) override;
  Engine::SceneObject& ModuleObject() override { return Object(); }

  /// Abandons a reload in progress and reloads the active scene; `onComplete` runs when activation is allowed.
  void ReloadCurrentScene(std::function<void()> onComplete = {});
  void ReloadActiveScene() override { ReloadCurrentScene(); }

  void Fields(Engine::FieldVisitor& visitor) override {
    visitor("loadingSlider", loadingSlider);
    visitor("loadingSliderText", loadingSliderText);
    visitor("loadingTextFormat", loadingTextFormat);
  }

private:
  Engine::Routine LoadScene(int sceneIndex, float delay, std::function<void()> onComplete);
  /// The background load of the scene: the one an abandoned reload left waiting, or a new one. A held load left
  /// behind would keep every later load waiting.
  std::shared_ptr<Engine::SceneLoadOperation> StartLoad(int sceneIndex);
  void ShowProgress(float ratio, int percent);

  static inline Engine::WorldInstance<SceneLoader> _instance;
  Engine::Ref<ISceneLoaderAnimationHandler> _animationHandler;
  std::shared_ptr<Engine::SceneLoadOperation> _load;
  int _loadIndex = -1;
};

}  // namespace Velkor::SceneLoaderSystem
