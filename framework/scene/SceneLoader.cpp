#include "framework/scene/SceneLoader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/World.h"

namespace Velkor::SceneLoaderSystem {

namespace {
/// The shortest time the progress display runs, in real seconds.
constexpr float ReloadDelay = 0.5f;
/// The progress the engine reports for a finished load whose activation is held back.
constexpr float LoadedProgress = 0.9f;
}  // namespace

void SceneLoader::Setup(Core::VelkorManager&) {
  _instance = this;
  Register(this);
  _animationHandler = Get<ISceneLoaderAnimationHandler>();
  if (!_animationHandler) {
    World().Log().Error("SceneLoader on " + Object().Name() +
                        ": expected a cover animation (a component implementing ISceneLoaderAnimationHandler) on "
                        "the same object; scenes load without a cover");
  }
}

void SceneLoader::ReloadCurrentScene(std::function<void()> onComplete) {
  StopAllRoutines();
  // An abandoned reload may already have allowed its scene in: held again, it would not swap behind a cover
  // that starts over from transparent.
  if (_load && !_load->IsDone()) _load->allowSceneActivation = false;
  StartRoutine(LoadScene(World().SceneManager().ActiveSceneIndex(), ReloadDelay, std::move(onComplete)));
}

Engine::Routine SceneLoader::LoadScene(int sceneIndex, float delay, std::function<void()> onComplete) {
  ShowProgress(0.0f, 0);
  if (_animationHandler) co_await _animationHandler->FadeIn();

  std::shared_ptr<Engine::SceneLoadOperation> load = StartLoad(sceneIndex);
  auto ready = [&load] { return std::clamp(load->Progress() / LoadedProgress, 0.0f, 1.0f) >= 1.0f; };
  float timer = 0.0f;
  while (!ready() || timer < delay) {
    timer += World().Time().UnscaledDeltaTime();
    const float ratio = delay > 0.0f ? timer / delay : 1.0f;
    ShowProgress(ratio, static_cast<int>(std::floor(ratio * 100.0f)));
    co_await Engine::NextFrame();
  }
  ShowProgress(1.0f, 100);
  load->allowSceneActivation = true;
  if (onComplete) onComplete();

  if (_animationHandler) co_await _animationHandler->FadeOut();
}

std::shared_ptr<Engine::SceneLoadOperation> SceneLoader::StartLoad(int sceneIndex) {
  if (!_load || _load->IsDone() || _loadIndex != sceneIndex) {
    _load = World().SceneManager().LoadSceneAsync(sceneIndex);
    _loadIndex = sceneIndex;
  }
  _load->allowSceneActivation = false;
  return _load;
}

void SceneLoader::ShowProgress(float ratio, int percent) {
  if (loadingSlider) loadingSlider->SetValue(ratio);
  if (!loadingSliderText) return;
  std::string text = loadingTextFormat;
  if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(percent));
  loadingSliderText->text = std::move(text);
}

}  // namespace Velkor::SceneLoaderSystem
