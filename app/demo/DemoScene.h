#pragma once

#include <string_view>

#include "animation/sky/SkyboxManager.h"
#include "app/demo/DemoScreen.h"
#include "app/run/RunnableScene.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace App {

class DemoPlayer;
class DemoZone;

/// A small scene that shows what the engine and the app can do, until the game's own scene exists: a walled
/// floor with boxes in the three team colours, a capsule steered by the joystick or the keys, a zone that
/// lights up while the capsule stands in it, a loose box to push, a sky that turns from day to dusk to night
/// and back, and the screen interface of `DemoScreen`, all on the framework's root (so taps and steps sound
/// through its sound module). Everything but the framework's root is read from content/scenes/Demo.json. It counts
/// its runs in the save store.
class DemoScene final : public RunnableScene {
public:
  /// The colours a picture of the scene is checked against.
  static constexpr Engine::Color FloorColor{0.56f, 0.62f, 0.5f};
  static constexpr Engine::Color PlayerColor{1.0f, 0.72f, 0.1f};
  static constexpr Engine::Color BackgroundColor{0.55f, 0.75f, 0.95f};
  /// Save-store keys.
  static constexpr const char* RunCountKey = "DemoRunCount";
  /// The scene file the demo is read from.
  static constexpr const char* SceneName = "Demo";
  /// The framework's design asset the scene is built on.
  static constexpr const char* FrameworkAssetName = "Framework";

  void Build(Engine::World& world) override;
  std::string Summary() const override;
  /// The toast button and the slider.
  std::vector<PixelRect> TapTargets(Engine::World& world) const override;

  int RunNumber() const { return _runNumber; }
  const DemoScreen& Screen() const { return _screen; }
  /// What turns the sky, from the scene file; null when it is missing.
  const GradientSkybox::SkyboxManager* Sky() const { return _sky.Get(); }

  /// The first `T` on the object at `path` from the scene's top ("Screen/Toast"), or null.
  template <class T>
  static T* Find(const Engine::Scene& scene, std::string_view path) {
    Engine::SceneObject* object = FindObject(scene, path);
    return object != nullptr ? object->Get<T>() : nullptr;
  }
  static Engine::SceneObject* FindObject(const Engine::Scene& scene, std::string_view path);

private:
  std::string SliderStory() const;

  Engine::Ref<GradientSkybox::SkyboxManager> _sky;
  Engine::Ref<DemoPlayer> _player;
  Engine::Ref<DemoZone> _zone;
  Engine::Ref<Engine::SceneObject> _looseBox;
  Engine::Vector3 _looseBoxStart;
  DemoScreen _screen;
  int _runNumber = 0;
};

}  // namespace App
