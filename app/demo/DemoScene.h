#pragma once

#include <array>

#include "app/demo/DemoScreen.h"
#include "app/run/RunnableScene.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace App {

class DemoPlayer;
class DemoZone;

/// A small scene that shows what the engine and the app can do, until the game's own scene exists: a walled
/// floor with boxes in the three team colours, a capsule steered by the joystick or the keys, a zone that
/// lights up while the capsule stands in it, a loose box to push, a sky that turns from day to dusk to night
/// and back, and the screen interface of `DemoScreen`, all on the framework's root (so taps and steps sound
/// through its sound module). It counts its runs in the save store.
class DemoScene final : public RunnableScene {
public:
  /// The colours a picture of the scene is checked against.
  static constexpr Engine::Color FloorColor{0.56f, 0.62f, 0.5f};
  static constexpr Engine::Color PlayerColor{1.0f, 0.72f, 0.1f};
  static constexpr Engine::Color BackgroundColor{0.55f, 0.75f, 0.95f};
  /// Seconds each sky stays.
  static constexpr float SkySeconds = 8.0f;
  /// Save-store keys.
  static constexpr const char* RunCountKey = "DemoRunCount";
  /// The framework's design asset the scene is built on.
  static constexpr const char* FrameworkAssetName = "Framework";

  void Build(Engine::World& world) override;
  std::string Summary() const override;
  /// The toast button and the slider.
  std::vector<PixelRect> TapTargets(Engine::World& world) const override;

  int RunNumber() const { return _runNumber; }
  const DemoScreen& Screen() const { return _screen; }
  /// The skies in the order they come.
  const std::array<Engine::Material, 3>& Skies() const { return _skies; }

private:
  std::string SliderStory() const;

  enum MaterialIndex { Floor, Wall, TeamRed, TeamBlue, TeamGreen, Player, Zone, Loose, MaterialCount };

  std::array<Engine::Material, MaterialCount> _materials;
  std::array<Engine::Material, 3> _skies;
  Engine::Ref<DemoPlayer> _player;
  Engine::Ref<DemoZone> _zone;
  Engine::Ref<Engine::SceneObject> _looseBox;
  Engine::Vector3 _looseBoxStart;
  DemoScreen _screen;
  int _runNumber = 0;
};

}  // namespace App
